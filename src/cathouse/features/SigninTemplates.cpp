/*
 * Builds the node trees of the sign-in panel and its two kinds of day tile, and registers them as
 * templates. SigninPanel gets its parts through the fields set here, while SigninItem looks its
 * parts up by name, so the names and nesting in BuildTile have to match the paths in SigninItem's
 * constructor. Positions on the card are counted from its centre.
 */
#include <string>

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PopPanelBuilder.h"
#include "cathouse/features/DailyTemplates.h"
#include "cathouse/features/PanelPieces.h"
#include "cathouse/features/SigninPanel.h"
#include "platform/io/Templates.h"
#include "platform/ui/GridLayoutGroup.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;
using engine::Vec2;

constexpr int kSigninSort = 90;
constexpr Vec2 kTile{220, 270};
constexpr Vec2 kBigTile{720, 270};
constexpr float kGap = 30;

using PanelPieces::Sprite;
using PanelPieces::Words;

// A day's tile: its ribbon with the day, the diamonds with their count, the glow and star of the
// day to claim, and the dim and tick of a claimed day. The last day's tile is wide.
engine::Node* BuildTile(engine::Node* parent, bool big) {
    const Vec2 size = big ? kBigTile : kTile;
    auto* tile = ui::Box(big ? "BigSigninItem" : "SigninItem", parent, size);
    ui::Decoration(tile, Sprite(big ? "signin7" : "signin"));
    engine::Node* node = tile->GetNode();

    auto* ribbon = ui::Placed("titleImg", node, {0.5f, 1}, {0, -36}, {big ? 320.0f : 180.0f, 52});
    ui::Decoration(ribbon, ui::Art("UI/Static/button"), PUX_Look::kCream);
    // Lies under titleImg because SigninItem looks for "titleImg/nexttitleImg", and covers the
    // plain ribbon when shown. The "tip" caption comes after both and beside them in the tree, so
    // it stays on top whichever ribbon shows.
    auto* next = ui::Stretched("nexttitleImg", ribbon->GetNode());
    ui::Decoration(next, ui::Art("UI/Static/button"), PUX_Look::kHoney);
    Words(ui::Placed("tip", node, {0.5f, 1}, {0, -36}, {big ? 300.0f : 170.0f, 48}), 34);

    // Shared centre of the glow and the diamonds. On the big tile it moves 150 to the left to make
    // room for the count: the heap ends at x = -150 + 95 + 55 = 0, and the count runs from 5 to
    // 305.
    const Vec2 at = big ? Vec2{-150, -14} : Vec2{0, -8};
    auto* sun = ui::Box("sunImg", node, big ? Vec2{260, 260} : Vec2{200, 200}, at);
    ui::Decoration(sun, Sprite("sun"));
    // The last day's heap of diamonds, behind its big one.
    if (big)
        for (const float side : {-95.0f, 95.0f})
            ui::Decoration(ui::Box("Heap", node, {110, 96}, {at.x + side, at.y - 20}), Sprite("diamond"));
    auto* diamond = ui::Box("diamond", node, big ? Vec2{150, 130} : Vec2{100, 88}, at);
    ui::Decoration(diamond, Sprite("diamond"));
    auto* count = big ? ui::Placed("Text", diamond->GetNode(), {1, 0.5f}, {230, 0}, {300, 90})
                      : ui::Placed("Text", diamond->GetNode(), {0.5f, 0}, {0, -34}, {190, 52});
    Words(count, big ? 64 : 40);
    auto* star = ui::Placed("star", node, {1, 1}, {-30, -30}, {52, 52});
    ui::Decoration(star, Sprite("star"));

    // The dim comes before the tick, which therefore stays clear on top of it. Both are left
    // active here, as are the glow and star; SigninItem::Apply decides which of them show.
    auto* mask = ui::Spanned("mask", node, {0, 0}, {1, 1}, {8, 12}, {-8, -8});
    ui::Decoration(mask, nullptr, engine::Color{1, 1, 1, 0.55f});
    auto* yet = ui::Box("yet", node, {110, 114}, big ? Vec2{120, -10} : Vec2{0, -4});
    ui::Decoration(yet, Sprite("yet"));
    return node;
}

engine::Node* BuildSigninPanel(engine::Node* parent) {
    auto* panel = PopPanelBuilder::Build<SigninPanel>(parent, "SigninPanel", PUX_PanelType::Signin, 2035, kSigninSort,
                                                      {900, 1300});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    panel->card = card;

    // Three columns and two rows for days 1 to 6: 720 by 570. The width equals kBigTile.x, so the
    // last day's tile lines up with the grid's edges.
    const Vec2 grid{3 * kTile.x + 2 * kGap, 2 * kTile.y + kGap};
    // 650 is half the card's height of 1300 and 170 the space kept for the top; the grid's centre
    // comes out at 195. A new card height must change the 650 here and in bigTileAt.
    auto* tiles = ui::Box("SigninParent", card, grid, {0, 650 - 170 - grid.y / 2});
    auto* layout = tiles->GetNode()->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = kTile;
    layout->spacing = {kGap, kGap};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    panel->signinParent = tiles->GetNode();
    // One gap below the grid, which ends at -90: the tile's centre is at -255 and its lower edge
    // at -390, above the buttons that start at -430.
    panel->bigTileAt = {0, 650 - 170 - grid.y - kGap - kBigTile.y / 2};

    // Shares its place with "Des" below; SigninPanel::Refresh shows just one of the two.
    auto* buttons = ui::Box("Button", card, {820, 150}, {0, -505});
    panel->buttonGroup = buttons->GetNode();
    auto* plain = ui::Box("Signin", buttons->GetNode(), {360, 150}, {-200, 0});
    panel->signinButton = ui::MakeButton(ui::Picture(plain, ui::Art("UI/Static/button"), PUX_Look::kHoney));
    panel->signinText = Words(ui::Spanned("Text", plain->GetNode(), {0, 0}, {1, 1}, {24, 0}, {-24, 0}), 50);
    auto* video = ui::Box("AdsSignin", buttons->GetNode(), {360, 150}, {200, 0});
    panel->adsSigninButton = ui::MakeButton(ui::Picture(video, Sprite("lockButton")));
    ui::Decoration(ui::Placed("Icon", video->GetNode(), {0, 0.5f}, {62, 4}, {80, 80}), Sprite("ads"));
    panel->adsSigninText = Words(ui::Spanned("Text", video->GetNode(), {0, 0}, {1, 1}, {110, 0}, {-24, 0}), 50);
    panel->des = Words(ui::Box("Des", card, {800, 110}, {0, -505}), 44);
    return panel->GetNode();
}

}  // namespace

void RegisterSigninTemplates() {
    // The lambdas fix `big`, since a template builder takes only the parent.
    engine::Templates::Register("Prefabs/Other/SigninItem", [](engine::Node* parent) { return BuildTile(parent, false); });
    engine::Templates::Register("Prefabs/Other/BigSigninItem", [](engine::Node* parent) { return BuildTile(parent, true); });
    engine::Templates::Register("Prefabs/Panel/SigninPanel", BuildSigninPanel);
}

}  // namespace PUX_Cat
