/*
 * Registers the callbacks that run layout and events; Install creates the EventSystem and Shutdown
 * destroys it.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/App.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutRebuilder.h"

namespace engine {

void UiSystem::Install(App& app) {
    EventSystem::Create();
    app.AddPhaseHandler(App::Phase::Input, [] {
        // Pointer handling needs current rectangles, so layout comes first.
        LayoutRebuilder::RebuildAll();
        // Looked up on each run, so the callback stores no pointer.
        if (EventSystem* es = EventSystem::Current()) es->Process();
    });
    RenderSystem::AddPreRenderPass(LayoutRebuilder::RebuildAll);
    app.AddPhaseHandler(App::Phase::Shutdown, Shutdown);
}

void UiSystem::Shutdown() { EventSystem::Destroy(); }

}  // namespace engine
