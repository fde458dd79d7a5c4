#pragma once

#include <optional>
#include <string>

#include "dressup/data/JsonManager.h"
#include "dressup/data/KeptFile.h"

namespace dressup {

// Keeps what the main doll wears in the data folder ("BodyJsonSave/CurrentLook.json"), so the
// look the player left the dressing view in comes back after the cat house or a restart.
class CurrentLook : public KeptFile {
public:
    static constexpr const char* kFile = "BodyJsonSave/CurrentLook.json";

    CurrentLook() : KeptFile(kFile) {}

    // The kept look; none when nothing was kept or the file cannot be read.
    static std::optional<BodyList> Read();

protected:
    std::optional<std::string> KeptText() const override;
};

}  // namespace dressup
