#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/WallClock.h"

namespace dressup {

// A self-contained screen capture: the whole screen as the player sees it, written to the data
// folder and offered for sharing.
class SharePic : public engine::Component {
public:
    static constexpr const char* kShareText = "Test text";
    static constexpr const char* kShareSubject = "Test subject.";
    static constexpr const char* kChooserTitle = "Select sharing app";

    std::string ScreenshotName = "screenshot.png";

    // Captures the screen at the end of this frame and shares it.
    void Screenshot();
    engine::Routine TakeAndShare();
    // Deletes every "*.png" directly in the data folder.
    static void Clear_SavedScreenShots();
    // "dd-MM-yyyy_HH:mm:ss_" + the screenshot name.
    std::string FileName(const engine::LocalDateTime& time) const;
    const std::string& LastFile() const { return lastFile_; }

private:
    std::string lastFile_;
};

}  // namespace dressup
