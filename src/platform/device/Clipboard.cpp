/*
 * Stores copied text in the process and also hands it to SDL while its video subsystem is running.
 */
#include "platform/device/Clipboard.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

std::string& LocalText() {
    static std::string text;
    return text;
}

bool HasVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void Clipboard::SetText(std::string_view text) {
    LocalText() = std::string(text);
    if (!HasVideo()) return;
    if (SDL_SetClipboardText(LocalText().c_str()) != 0) spdlog::warn("cannot set the clipboard: {}", SDL_GetError());
}

std::string Clipboard::GetText() {
    // With video running the system clipboard is read instead, so text copied in another program
    // is returned.
    if (!HasVideo()) return LocalText();
    char* text = SDL_GetClipboardText();
    std::string out = text != nullptr ? text : "";
    SDL_free(text);
    return out;
}

}  // namespace engine
