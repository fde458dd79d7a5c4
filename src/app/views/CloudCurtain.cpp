/*
 * Lays out the curtain's clouds from a fixed table and hands each one its destination. The
 * curtain's name decides the direction: "Close" swaps the two ends of every piece, while other
 * names use the table as written. The CloundLaunchAni added to the sheet is returned to the
 * caller.
 */
#include "app/views/CloudCurtain.h"

#include "app/loading/CanvasSortLayer.h"
#include "app/views/CloudSprite.h"
#include "app/views/UiBuild.h"

namespace app {
namespace {

// One cloud's path: `from` lies off to the side, `to` is its resting place over the screen, and
// `scale` multiplies the 1000 by 625 picture.
struct Piece {
    engine::Vec2 from;
    engine::Vec2 to;
    float scale;
};

// Two columns of clouds that slide in from the sides and overlap over the middle; the rows reach
// past the top and bottom of the tallest screens.
constexpr Piece kPieces[] = {
    {{-1500, 820}, {-280, 820}, 1.1f},  {{1500, 700}, {300, 700}, 1.15f},  {{-1500, 380}, {-320, 360}, 1.2f},
    {{1500, 160}, {340, 140}, 1.2f},    {{-1500, -80}, {-300, -100}, 1.2f}, {{1500, -360}, {340, -380}, 1.2f},
    {{-1500, -600}, {-280, -640}, 1.1f}, {{1500, -860}, {300, -860}, 1.2f}, {{-1500, -1040}, {-200, -1060}, 1.0f},
    {{-1500, 1060}, {-460, 1040}, 1.0f}, {{1500, 1060}, {460, 1040}, 1.0f},
};

}  // namespace

CloundLaunchAni* CloudCurtain::Build(engine::Node* parent, const std::string& name) {
    auto* curtain = ui::Stretched(name, parent);
    const bool covering = name == "Close";
    int index = 0;
    for (const Piece& piece : kPieces) {
        // The first piece normally starts at x -1500 and ends at -280; for "Close" it starts at
        // -280 and ends at -1500.
        const engine::Vec2 start = covering ? piece.to : piece.from;
        const engine::Vec2 end = covering ? piece.from : piece.to;
        auto* cloud = ui::Placed("Cloud" + std::to_string(++index), curtain->GetNode(), {0.5f, 0.5f}, start, {1000, 625});
        ui::Picture(cloud, CloudSprite::Get());
        cloud->GetNode()->SetLocalScale({piece.scale, piece.scale, 1});
        auto* layer = cloud->GetNode()->AddComponent<CanvasSortLayer>();
        // CanvasSortLayer carries only the end point, since the start is already the cloud's
        // placed position.
        layer->sqOpen_EndValueX = end.x;
        layer->sqOpen_EndValueY = end.y;
    }
    return curtain->GetNode()->AddComponent<CloundLaunchAni>();
}

}  // namespace app
