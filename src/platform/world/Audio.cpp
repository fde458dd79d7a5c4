/*
 * Keeps one process-wide mixer state and hands out channels as claims. Play stamps the channel it
 * got with a fresh ticket and returns both numbers; the calls that take a voice compare that
 * ticket with the channel's current one before touching the mixer, so a stale voice does nothing.
 * Open must succeed before sounds can start, and Close ends all claims by marking the device
 * closed.
 */
#include "platform/world/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

#include "platform/world/AudioClip.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

struct Mixer {
    bool open = false;
    bool toldSilent = false;
    std::uint64_t lastTicket = 0;
    // The ticket of the last sound started on each channel; 0 after Halt or a fresh Open.
    std::vector<std::uint64_t> owners = std::vector<std::uint64_t>(kChannels, 0);
};

Mixer& State() {
    static Mixer mixer;
    return mixer;
}

void TellSilent(const char* why) {
    if (State().toldSilent) return;
    State().toldSilent = true;
    spdlog::warn("no audio device ({}): the game runs silently", why);
}

// Adding 0.5 rounds to the nearest step: with SDL_mixer's maximum of 128, 0.7 gives 89.6, then 90.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

bool Audio::Open() {
    Mixer& mixer = State();
    if (mixer.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        TellSilent(SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        TellSilent(Mix_GetError());
        // Gives back the subsystem started above, so a failed Open holds nothing and can be tried
        // again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    std::fill(mixer.owners.begin(), mixer.owners.end(), 0);
    mixer.open = true;
    return true;
}

void Audio::Close() {
    if (State().open) Mix_HaltChannel(-1);
    // Must run while the device still counts as open: clips free their chunks only then, and
    // channels were halted first so none is playing a freed chunk.
    AudioClip::ClearCache();
    if (!State().open) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    State().open = false;
}

bool Audio::IsOpen() { return State().open; }

Audio::Voice Audio::Play(Mix_Chunk* chunk, int loops, float volume) {
    Mixer& mixer = State();
    if (!mixer.open || chunk == nullptr) return {};
    const int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0 || channel >= kChannels) return {};
    // A channel keeps the volume of its previous sound, so it is set on each start.
    Mix_Volume(channel, MixerVolume(volume));
    mixer.owners[static_cast<std::size_t>(channel)] = ++mixer.lastTicket;
    return {channel, mixer.lastTicket};
}

// A sound that ended by itself keeps its claim until the channel is reused, which is why IsPlaying
// also asks the mixer.
bool Audio::Holds(const Voice& voice) {
    const Mixer& mixer = State();
    return mixer.open && voice.channel >= 0 && voice.channel < kChannels &&
           mixer.owners[static_cast<std::size_t>(voice.channel)] == voice.ticket;
}

bool Audio::IsPlaying(const Voice& voice) { return Holds(voice) && Mix_Playing(voice.channel) != 0; }

void Audio::SetVolume(const Voice& voice, float volume) {
    if (Holds(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

void Audio::Halt(const Voice& voice) {
    if (!Holds(voice)) return;
    Mix_HaltChannel(voice.channel);
    State().owners[static_cast<std::size_t>(voice.channel)] = 0;
}

void Audio::Pause(const Voice& voice) {
    if (Holds(voice)) Mix_Pause(voice.channel);
}

void Audio::Resume(const Voice& voice) {
    if (Holds(voice)) Mix_Resume(voice.channel);
}

int Audio::PlayingChannels() { return State().open ? Mix_Playing(-1) : 0; }

}  // namespace engine
