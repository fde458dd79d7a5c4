#include "platform/device/Vibration.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

int pulses = 0;

// Opened on the first request of a run with a window; headless runs never touch the device.
SDL_Haptic* Motor() {
    static bool tried = false;
    static SDL_Haptic* motor = nullptr;
    if (tried || SDL_WasInit(SDL_INIT_VIDEO) == 0) return motor;
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    motor = SDL_HapticOpen(0);
    if (motor != nullptr && SDL_HapticRumbleInit(motor) != 0) {
        spdlog::info("the vibration device cannot rumble: {}", SDL_GetError());
        SDL_HapticClose(motor);
        motor = nullptr;
    }
    return motor;
}

}  // namespace

void Vibration::Pulse(int milliseconds) {
    if (milliseconds <= 0) return;
    ++pulses;
    if (SDL_Haptic* motor = Motor()) SDL_HapticRumblePlay(motor, 0.6f, static_cast<Uint32>(milliseconds));
}

int Vibration::Pulses() { return pulses; }

}  // namespace engine
