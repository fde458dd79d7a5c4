/*
 * Rewinds the saved-room strip by setting its normalised scroll position.
 */
#include "app/views/RoomPlanelView.h"

namespace app {

void RoomPlanelView::ResetSavePos() {
    if (SaveItemRect) SaveItemRect->SetNormalizedPosition({0, 0});
}

}  // namespace app
