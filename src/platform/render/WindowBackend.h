#pragma once

#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "dresscat";
    int width = 540;
    int height = 960;
    bool vsync = true;
    bool resizable = true;
    bool highDpi = true;
};

// A desktop window with an accelerated SDL renderer (software when none is offered).
class WindowBackend final : public RenderBackend {
public:
    // Null (logged with SDL's reason) when no window can be opened, for example without a display.
    static std::unique_ptr<WindowBackend> Create(const WindowOptions& options);
    ~WindowBackend() override;

    int Width() const override;
    int Height() const override;
    bool IsHeadless() const override { return false; }
    void Present() override;
    void PumpEvents() override;
    bool IsVisible() const override;
    void WaitForEvents(int milliseconds) override;
    void StartTextInput() override;
    void StopTextInput() override;

private:
    WindowBackend() = default;
    void UpdateScreenSize();

    SDL_Window* window_ = nullptr;
    bool ownsVideo_ = false;
};

}  // namespace engine
