#pragma once

#include <cstdint>

struct Mix_Chunk;

namespace engine {

// The audio device (SDL2_mixer). Without a device everything still works, silently, and the
// game says so once.
class Audio {
public:
    // Opens the device; false when there is none.
    static bool Open();
    static void Close();
    static bool IsOpen();

    // A claim on the mixer channel a sound was started on; it lapses when another sound takes
    // the channel, so a source never stops a sound it did not start.
    struct Voice {
        int channel = -1;
        std::uint64_t ticket = 0;
    };
    // Starts a sound on a free channel (never on one that is playing, so effects cannot cut the
    // music) at a volume from 0 to 1, `loops` times more (-1: forever). An empty voice when the
    // device is closed or every channel is busy.
    static Voice Play(Mix_Chunk* chunk, int loops, float volume);
    // True while `voice` still holds its channel (playing or paused).
    static bool Holds(const Voice& voice);
    static bool IsPlaying(const Voice& voice);
    static void SetVolume(const Voice& voice, float volume);
    static void Halt(const Voice& voice);
    static void Pause(const Voice& voice);
    static void Resume(const Voice& voice);
    // How many channels play now.
    static int PlayingChannels();
};

}  // namespace engine
