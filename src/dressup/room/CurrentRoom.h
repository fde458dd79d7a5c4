#pragma once

#include <optional>
#include <string>

#include "dressup/data/JsonManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace dressup {

// Keeps the live room in the data folder ("BodyJsonSave/CurrentRoom.json"), so the room the player
// left comes back after the cat house or a restart, saved into a slot or not.
class CurrentRoom : public engine::Component {
public:
    static inline engine::Ref<CurrentRoom> instance;
    static constexpr const char* kFile = "BodyJsonSave/CurrentRoom.json";
    static constexpr float kKeepEverySeconds = 0.5f;

    // The kept room; none when nothing was kept or the file cannot be read.
    static std::optional<RoomList> Read();

    void Awake() override;
    void OnDestroy() override;

    // From now on the live room is written whenever it changed (called once the kept room is
    // back, so the room being built at start-up never overwrites it).
    void StartKeeping();
    // Writes the live room when it differs from what was written last.
    void Keep();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool keeping_ = false;
    std::string written_;
};

}  // namespace dressup
