/*
 * Holds one process-wide flag, false at first, that PlayintAds overwrites and logs.
 */
#include "platform/device/AdStateBridge.h"

#include <spdlog/spdlog.h>

namespace engine {
namespace {
bool playing = false;
}

void AdStateBridge::PlayintAds(bool value) {
    playing = value;
    spdlog::debug("advert on screen: {}", value);
}

bool AdStateBridge::IsPlaying() { return playing; }

}  // namespace engine
