/*
 * Connects rendering, UI, collider input, animators and audio to the app's phases. Rendering goes
 * first because its failure aborts the installation before the other handlers are added.
 */
#include "platform/world/Graphics.h"

#include "platform/core/App.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/world/Animator.h"
#include "platform/world/Audio.h"
#include "platform/world/ColliderInput.h"

namespace engine {

bool Graphics::Install(App& app, const GraphicsOptions& options) {
    RenderOptions render;
    render.headless = options.headless;
    render.window.width = options.width;
    render.window.height = options.height;
    render.window.vsync = options.vsync;
    render.window.title = options.title;
    if (!RenderSystem::Install(app, render)) return false;
    UiSystem::Install(app);
    app.AddPhaseHandler(App::Phase::Input, ColliderInput::Process);
    // The lambda reads deltaTime afresh on each call.
    app.AddPhaseHandler(App::Phase::Tweens, [] { Animator::StepAll(Time::deltaTime); });
    app.AddPhaseHandler(App::Phase::Shutdown, [] {
        Animator::Reset();
        ColliderInput::Reset();
        Audio::Close();
    });
    // The result is ignored on purpose: without a device the app still installs and runs silently.
    if (options.audio) Audio::Open();
    return true;
}

}  // namespace engine
