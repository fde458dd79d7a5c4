#pragma once

#include "root/start/StartSceneParts.h"
#include "app/views/RoomPlanelView.h"
#include "dressup/room/ClearRoom.h"
#include "platform/ui/RectTransform.h"

namespace app {

// The room view panel: wall and floor, the room node the placed items go under, the back button,
// the strip of saved rooms and the room panel (tabs and pages, filled by the room).
class RoomViewBuilder {
public:
    struct Result {
        engine::RectTransform* panel = nullptr;
        RoomPlanelView* view = nullptr;
        engine::Node* room = nullptr;
        dressup::ClearRoom* clear = nullptr;
    };

    // Built one view to the right of the start view; the back button shows `playerBodys` again.
    static Result Build(engine::Node* views, float viewWidth, engine::Node* playerBodys, StartSceneParts& parts);
    // The window that asks before the room is cleared, on the overlays.
    static void BuildClearQuestion(engine::Node* overlays, dressup::ClearRoom& clear);
};

}  // namespace app
