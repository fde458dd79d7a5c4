#pragma once

#include "platform/tween/Tween.h"

namespace dressup {

// Shows and hides the colour panel of the dressing view.
class Tools {
public:
    // Plays the panel's show tween forward and moves the doll aside to make room for it.
    static void OnClickColor(engine::Tween& show);
    // Plays the show tween backwards and moves the doll back.
    static void ResetColor(engine::Tween& show);
};

}  // namespace dressup
