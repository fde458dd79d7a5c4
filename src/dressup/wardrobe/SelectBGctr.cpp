/*
 * Moves the selected sprite from one tab image to the next, remembering the highlighted one in
 * current_.
 */
#include "dressup/wardrobe/SelectBGctr.h"

namespace dressup {

void SelectBGctr::Awake() { _instance = this; }

void SelectBGctr::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void SelectBGctr::ChangeBG(engine::Image* image) {
    // Choosing the same image again skips the reset, and a null image just clears the highlight.
    if (engine::Image* previous = current_.Get(); previous != nullptr && previous != image)
        previous->SetSprite(unSelectBG);
    if (image != nullptr) image->SetSprite(selectBG);
    current_ = image;
}

}  // namespace dressup
