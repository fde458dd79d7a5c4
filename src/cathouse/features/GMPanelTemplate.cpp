/*
 * Lays out the test panel in code: two columns of buttons in five rows, with one wide button
 * across the third. The node names are the link to GMPanel, which looks up "BG/" plus the name to
 * attach its actions, so renaming a button here cuts it off from its action there. ButtonAt makes
 * the bare button, and the helpers above the builder add the captions.
 */
#include "cathouse/features/GMPanelTemplate.h"

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PopPanelBuilder.h"
#include "cathouse/features/GMPanel.h"
#include "cathouse/features/PanelPieces.h"
#include "cathouse/features/PanelShells.h"
#include "platform/io/Templates.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;
using PanelPieces::Words;

// Columns at -205 and 205 leave 20 between buttons 390 wide, and a step of 160 leaves 30 between
// rows 130 high.
constexpr engine::Vec2 kButton{390, 130};
constexpr float kColumn = 205;
constexpr float kRowStep = 160;
constexpr float kFirstRow = 285;

engine::Node* ButtonAt(engine::Node* card, const char* name, engine::Vec2 at, engine::Vec2 size, engine::Color colour) {
    auto* rect = ui::Box(name, card, size, at);
    ui::MakeButton(ui::Picture(rect, ui::Art("UI/Static/button"), colour));
    return rect->GetNode();
}

// A cheat button labelled with its own name (a developer's aid needs no translation).
void CheatButton(engine::Node* card, const char* name, engine::Vec2 at, engine::Color colour) {
    engine::Node* button = ButtonAt(card, name, at, kButton, colour);
    Words(ui::Spanned("Text", button, {0, 0}, {1, 1}, {16, 8}, {-16, -8}), 36)->SetText(name);
}

// The wide one: its name on the left, the highest cat level reached on the right.
void CubeLvButton(engine::Node* card, float y) {
    // 2 * 205 + 390 = 800, the distance between the outer edges of the two columns.
    engine::Node* button = ButtonAt(card, "CubeLv", {0, y}, {2 * kColumn + kButton.x, kButton.y}, PUX_Look::kMint);
    Words(ui::Spanned("Name", button, {0, 0}, {0.3f, 1}, {20, 8}, {-10, -8}), 36)->SetText("CubeLv");
    // Left without text here: GMPanel::ShowCubeLv finds it as "BG/CubeLv/Text" and writes the
    // level.
    Words(ui::Spanned("Text", button, {0.3f, 0}, {1, 1}, {10, 8}, {-20, -8}), 36);
}

engine::Node* BuildGMPanel(engine::Node* parent) {
    // The sorting order comes from the shared shell table rather than a constant of its own.
    auto* panel = PopPanelBuilder::Build<GMPanel>(parent, "GMPanel", PUX_PanelType::GM, 2061,
                                                  ShellSortingOrder(PUX_PanelType::GM), {900, 960});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    // The rows come to 285, 125, -35, -195 and -355; the last button ends at -420, within the
    // card's half height of 480.
    const float rows[] = {kFirstRow, kFirstRow - kRowStep, kFirstRow - 2 * kRowStep, kFirstRow - 3 * kRowStep,
                          kFirstRow - 4 * kRowStep};
    CheatButton(card, "Coin", {-kColumn, rows[0]}, PUX_Look::kHoney);
    CheatButton(card, "Coin2", {kColumn, rows[0]}, PUX_Look::kHoney);
    CheatButton(card, "Diamond", {-kColumn, rows[1]}, PUX_Look::kSky);
    CheatButton(card, "Lv", {kColumn, rows[1]}, PUX_Look::kMint);
    CubeLvButton(card, rows[2]);
    CheatButton(card, "Signin", {-kColumn, rows[3]}, engine::Color::White());
    CheatButton(card, "UnLockGameModel", {kColumn, rows[3]}, engine::Color::White());
    // The two that wipe the player's progress stand apart in red.
    CheatButton(card, "Delete", {-kColumn, rows[4]}, PUX_Look::kRose);
    CheatButton(card, "Guide", {kColumn, rows[4]}, PUX_Look::kRose);
    return panel->GetNode();
}

}  // namespace

void RegisterGMPanelTemplate() { engine::Templates::Register("Prefabs/Panel/GMPanel", BuildGMPanel); }

}  // namespace PUX_Cat
