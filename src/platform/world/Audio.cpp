#include "platform/world/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include "platform/world/AudioClip.h"

namespace engine {
namespace {

bool& Opened() {
    static bool opened = false;
    return opened;
}

}  // namespace

bool Audio::Open() {
    if (Opened()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("no audio: {}", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        spdlog::warn("no audio device: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(32);
    Opened() = true;
    return true;
}

void Audio::Close() {
    if (Opened()) Mix_HaltChannel(-1);
    AudioClip::ClearCache();
    if (!Opened()) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Opened() = false;
}

bool Audio::IsOpen() { return Opened(); }

}  // namespace engine
