/*
 * Sets the saved looks' scroll position to (0, 0) when the strip exists.
 */
#include "app/views/DressupView.h"

namespace app {

void DressupView::ResetSavePos() {
    if (SaveItemRect) SaveItemRect->SetNormalizedPosition({0, 0});
}

}  // namespace app
