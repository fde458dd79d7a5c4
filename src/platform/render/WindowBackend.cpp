/*
 * Opens an SDL window with a renderer and passes its size and input on to the rest of the engine.
 * Create builds everything in order, and when a step fails, the destructor of the half-built
 * object undoes the steps before it. PumpEvents then drains SDL's queue, updating Screen on a size
 * change and handing each event to SdlEventTranslator with the current measures. Two units meet
 * here: window points from SDL_GetWindowSize and renderer pixels from Width and Height.
 */
#include "platform/render/WindowBackend.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/render/Screen.h"
#include "platform/render/SdlEventTranslator.h"

namespace engine {

std::unique_ptr<WindowBackend> WindowBackend::Create(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        spdlog::error("cannot start the video system: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    // Set only once the subsystem has started, so the destructor pairs SDL_QuitSubSystem with a
    // successful start, on the early returns below too.
    backend->ownsVideo_ = true;
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    backend->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
    if (backend->window_ == nullptr) {
        spdlog::error("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(backend->window_, -1, rendererFlags);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        spdlog::error("cannot create a renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    backend->Adopt(renderer);
    SDL_StopTextInput();
    // Must follow Adopt, because Width and Height ask the adopted renderer for its output size.
    backend->UpdateScreenSize();
    return backend;
}

WindowBackend::~WindowBackend() {
    // The renderer goes before the window it draws to, and both go before the video system.
    DestroyRenderer();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int WindowBackend::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(Renderer(), &w, &h);
    return w;
}

int WindowBackend::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(Renderer(), &w, &h);
    return h;
}

void WindowBackend::Present() { SDL_RenderPresent(Renderer()); }

bool WindowBackend::IsVisible() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void WindowBackend::WaitForEvents(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void WindowBackend::StartTextInput() { SDL_StartTextInput(); }

void WindowBackend::StopTextInput() { SDL_StopTextInput(); }

void WindowBackend::UpdateScreenSize() {
    const int w = Width();
    const int h = Height();
    int points = 0, unused = 0;
    SDL_GetWindowSize(window_, &points, &unused);
    // Pixels per window point: 1080 pixels over 540 points gives 2 and so 192 dpi, while a width
    // of zero points falls back to 1 and 96 dpi.
    const float ratio = points > 0 ? static_cast<float>(w) / static_cast<float>(points) : 1.0f;
    Screen::SetSize(w, h);
    Screen::dpi = 96.0f * ratio;
}

void WindowBackend::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        // After a target or device reset the pixels held in render targets are lost, so a frame
        // must be drawn again even if nothing in the scene changed.
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
            RequestRedraw();
        int points = 0, pointsHigh = 0;
        SDL_GetWindowSize(window_, &points, &pointsHigh);
        SdlEventTranslator::Translate(event, SdlEventTranslator::Metrics{points, pointsHigh, Width(), Height()});
    }
}

}  // namespace engine
