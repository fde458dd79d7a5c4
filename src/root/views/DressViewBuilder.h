#pragma once

#include "root/start/StartSceneParts.h"
#include "app/views/DressupView.h"
#include "platform/ui/RectTransform.h"

namespace app {

// The dressing view panel: background, the doll with its four permanent parts, the back button,
// the strip of saved looks and the wardrobe panel (tabs and pages, filled by the wardrobe).
class DressViewBuilder {
public:
    struct Result {
        engine::RectTransform* panel = nullptr;
        DressupView* view = nullptr;
        // Shown while the dressing view is in front, hidden in the room.
        engine::Node* playerBodys = nullptr;
        // The doll node the parts go under.
        engine::Node* doll = nullptr;
    };

    // Built one view to the right of the start view.
    static Result Build(engine::Node* views, float viewWidth, StartSceneParts& parts);
};

}  // namespace app
