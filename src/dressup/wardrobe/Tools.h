#pragma once

#include <string>

#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"

namespace dressup {

// The colour panel's show and hide, and the share actions of the screenshot panel.
class Tools {
public:
    static constexpr const char* kGameTitle = "Dress Cat";
    // The save panel ShowContent shows.
    static inline engine::Ref<engine::Node> SaveContent;

    // Plays the panel's show tween forward and moves the doll aside to make room for it.
    static void OnClickColor(engine::Tween& show);
    // Plays the show tween backwards and moves the doll back.
    static void ResetColor(engine::Tween& show);
    // Shares the last picture taken, with the game's title and store page.
    static void ShareSprite();
    // Waits until the file at `path` exists (checked every 0.05 s), then shares it with `text`.
    static engine::Routine ShareScreenshotWithText(std::string text, std::string path);
    static void ShowContent();
    static void OnClickRoom();
};

}  // namespace dressup
