#pragma once

#include <optional>
#include <string>

#include "dressup/data/JsonManager.h"
#include "dressup/data/KeptFile.h"
#include "platform/core/Ref.h"

namespace dressup {

// Keeps the live room in the data folder ("BodyJsonSave/CurrentRoom.json"), so the room the player
// left comes back after the cat house or a restart, saved into a slot or not.
class CurrentRoom : public KeptFile {
public:
    static inline engine::Ref<CurrentRoom> instance;
    static constexpr const char* kFile = "BodyJsonSave/CurrentRoom.json";

    CurrentRoom() : KeptFile(kFile) {}

    // The kept room; none when nothing was kept or the file cannot be read.
    static std::optional<RoomList> Read();

    void Awake() override;
    void OnDestroy() override;

protected:
    std::optional<std::string> KeptText() const override;
};

}  // namespace dressup
