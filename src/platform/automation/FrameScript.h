#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

// A request that plays out over frames: one action at the start of each frame (before input is
// read), then the answer once the last of those frames has run.
struct FrameScript {
    std::vector<std::function<void()>> frames;
    // Length of each frame in a headless run.
    float frameSeconds = 1.0f / 60;
    // The answer's fields, built when the frames are done.
    std::function<nlohmann::json()> answer;
};

}  // namespace engine
