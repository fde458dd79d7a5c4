#pragma once

#include <optional>
#include <string>

#include "dressup/data/JsonManager.h"
#include "platform/core/Component.h"

namespace dressup {

// Keeps what the main doll wears in the data folder ("BodyJsonSave/CurrentLook.json"), so the
// look the player left the dressing view in comes back after the cat house or a restart.
class CurrentLook : public engine::Component {
public:
    static constexpr const char* kFile = "BodyJsonSave/CurrentLook.json";
    static constexpr float kKeepEverySeconds = 0.5f;

    // The kept look; none when nothing was kept or the file cannot be read.
    static std::optional<BodyList> Read();

    // From now on the main doll's look is written whenever it changed (called once the kept
    // look is back on the doll, so the start-up look never overwrites it).
    void StartKeeping();
    // Writes the main doll's look when it differs from the last one written.
    void Keep();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool keeping_ = false;
    std::string written_;
};

}  // namespace dressup
