/*
 * Ties a back end to the app's phases and decides when a window needs a new picture. In the render
 * phase a visible window's frame is first drawn as a fingerprint, and DrawScreen draws and
 * presents it only if FrameChanged finds a reason. Both go through DrawFrame, so the pre-render
 * passes run before either. One shared state holds the back end, the passes and what is known of
 * the shown frame; Install fills it and Shutdown empties it.
 */
#include "platform/render/RenderSystem.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <vector>

#include "platform/core/App.h"
#include "platform/render/Font.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/Input.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextRasterizer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/VectorArt.h"

namespace engine {
namespace {

struct SystemState {
    std::unique_ptr<RenderBackend> backend;
    std::vector<std::function<void()>> preRender;
    int framesDrawn = 0;
    // What the shown frame looks like, and whether it still has to be refined.
    std::uint64_t shownFingerprint = 0;
    bool shownApproximately = false;
    bool presentedLastFrame = false;
};


SystemState& State() {
    static SystemState s;
    return s;
}

// Whether this frame would look different from the one on screen.
bool FrameChanged(RenderBackend& backend) {
    // Draws the whole frame without touching the renderer. When it has changed, DrawScreen runs
    // the pre-render passes and the queue a second time, so the passes must give the same result
    // when repeated.
    SystemState& s = State();
    Painter probe(backend.Renderer(), backend.Epoch(), backend.Width(), backend.Height());
    probe.StartFingerprint();
    RenderSystem::DrawFrame(probe);
    // The redraw request is taken first because || stops at the first true: further back it could
    // stay pending and cause another redraw in the next frame. An approximate picture also counts
    // as changed, so it is drawn again even with an equal fingerprint.
    const bool changed = backend.TakeRedrawRequest() || s.shownApproximately || probe.IsVolatile() ||
                         probe.Fingerprint() != s.shownFingerprint;
    s.shownFingerprint = probe.Fingerprint();
    return changed;
}

}  // namespace

bool RenderSystem::Install(App& app, const RenderOptions& options) {
    // Installing again starts from an empty state. If the new back end then fails, none is left
    // and no phase handlers are added.
    Shutdown();
    if (options.headless) {
        auto headless = std::make_unique<HeadlessBackend>(options.window.width, options.window.height);
        if (!headless->IsValid()) return false;
        Screen::SetSize(headless->Width(), headless->Height());
        State().backend = std::move(headless);
    } else {
        auto window = WindowBackend::Create(options.window);
        if (!window) return false;
        State().backend = std::move(window);
    }
    app.AddPhaseHandler(App::Phase::Input, InputPhase);
    app.AddPhaseHandler(App::Phase::Render, RenderPhase);
    app.AddPhaseHandler(App::Phase::Shutdown, Shutdown);
    return true;
}

RenderBackend* RenderSystem::Backend() { return State().backend.get(); }

void RenderSystem::AddPreRenderPass(std::function<void()> pass) { State().preRender.push_back(std::move(pass)); }

void RenderSystem::RunPreRenderPasses() {
    for (std::size_t i = 0; i < State().preRender.size(); ++i) State().preRender[i]();
}

void RenderSystem::DrawFrame(Painter& painter) {
    RunPreRenderPasses();
    RenderQueue::RenderScreen(painter);
}

int RenderSystem::FramesDrawn() { return State().framesDrawn; }

void RenderSystem::InputPhase() {
    // Events are pumped before BeginFrame, so those of this frame are already in Input. Without a
    // back end, BeginFrame still runs.
    if (RenderBackend* backend = Backend()) backend->PumpEvents();
    Input::BeginFrame();
}

void RenderSystem::RenderPhase() {
    RenderBackend* backend = Backend();
    if (backend == nullptr) return;
    // Cleared up front, so each early return below reports that nothing was presented.
    State().presentedLastFrame = false;
    // Nobody sees a headless frame: its pixels are drawn when they are read (Capture).
    if (backend->IsHeadless() || !backend->IsVisible()) {
        // Layout still has to move on in frames that are not drawn.
        RunPreRenderPasses();
        return;
    }
    // A window shows the last frame until one looks different.
    if (!FrameChanged(*backend)) return;
    DrawScreen();
    State().presentedLastFrame = true;
}

bool RenderSystem::PresentedLastFrame() { return State().presentedLastFrame; }

void RenderSystem::DrawScreen() {
    RenderBackend* backend = Backend();
    if (backend == nullptr) return;
    // A null target is the renderer's own output, in case an off-screen texture is still set.
    SDL_SetRenderTarget(backend->Renderer(), nullptr);
    Painter painter(backend->Renderer(), backend->Epoch(), backend->Width(), backend->Height());
    // Headless frames are read back, so they need exact sizes. A window may show a scaled picture
    // for now; the flag stored after drawing makes the next frame draw again.
    painter.SetExactPictures(backend->IsHeadless());
    DrawFrame(painter);
    State().shownApproximately = painter.DrewApproximately();
    backend->Present();
    ++State().framesDrawn;
}

void RenderSystem::Shutdown() {
    // Install calls this too, so it has to work with nothing installed. Resetting the queue only
    // marks drawables as not shown; it does not destroy them.
    VectorArt::StopBackgroundRasterising();
    RenderQueue::Reset();
    // Pictures outlive an app run: the next run (a test after a test) draws them without decoding.
    TextRasterizer::Clear();
    Font::ClearCache();
    Input::Reset();
    State().preRender.clear();
    // Destroys the renderer along with its back end.
    State().backend.reset();
    State().framesDrawn = 0;
    // Zero needs no special case: a new back end starts with a redraw request, so its first
    // visible window frame is drawn whatever its fingerprint.
    State().shownFingerprint = 0;
    State().shownApproximately = false;
    State().presentedLastFrame = false;
    Screen::SetSize(540, 960);
}

}  // namespace engine
