#pragma once

#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/world/SpriteRenderer.h"

namespace app {

// What the views of the "Start" scene hand to the loading overlay: the objects it wakes and the
// sorting orders it changes once the player has agreed to the terms.
struct StartSceneParts {
    // The UI root every overlay goes under (a full-screen node of the top canvas).
    engine::Ref<engine::Node> overlayParent;
    // Inactive while loading, activated when the agreement toggle is on.
    std::vector<engine::Ref<engine::Node>> OpenObjects;
    // The start view's button images, enabled at the same moment.
    std::vector<engine::Ref<engine::Image>> btnArray;
    // Canvases that get sorting order 181 (the scrolling grids).
    std::vector<engine::Ref<engine::Canvas>> CanvasArray_SaceScroll_701;
    // The doll's sprite renderers, which get sorting order 640.
    std::vector<engine::Ref<engine::SpriteRenderer>> CanvasArray_Body_740;
    // Canvases that get sorting order 180 (the views' static art).
    std::vector<engine::Ref<engine::Canvas>> CanvasArray_Static_700;
};

}  // namespace app
