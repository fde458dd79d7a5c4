/*
 * Builds the time-prop panel and its rows in code and registers both. The grid starts empty and is
 * handed to TimePropPanel, which creates the rows in it and adapts the layout to their number. The
 * constants kRow, kGap and kRowsAtFullSize together set the card's height, the grid's cells and
 * the panel's row limit, so a change to one carries through to all three.
 */
#include "cathouse/features/TimePropTemplates.h"

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PopPanelBuilder.h"
#include "cathouse/features/PanelPieces.h"
#include "cathouse/features/PanelShells.h"
#include "cathouse/features/TimePropPanel.h"
#include "platform/io/Templates.h"
#include "platform/ui/GridLayoutGroup.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;
using engine::Vec2;

constexpr Vec2 kRow{880, 240};
constexpr float kGap = 22;
constexpr int kRowsAtFullSize = 4;

using PanelPieces::Sprite;
using PanelPieces::Words;

// A currency icon and its amount.
engine::Node* Amount(engine::Node* parent, const char* name, const char* icon, engine::Vec2 at) {
    auto* line = ui::Box(name, parent, {236, 84}, at);
    ui::Decoration(ui::Placed("icon", line->GetNode(), {0, 0.5f}, {40, 0}, {64, 64}), Sprite(icon));
    // Amounts stay on one line and shrink to fit.
    Words(ui::Spanned("Text", line->GetNode(), {0, 0}, {1, 1}, {78, 2}, {-10, -2}), 44)->horizontalOverflow =
        engine::Text::HorizontalOverflow::Overflow;
    return line->GetNode();
}

// A bundle: its picture, its name and how much income it holds, the coins it pays, and the
// button with its price in diamonds.
engine::Node* BuildRow(engine::Node* parent) {
    auto* row = ui::Box("TimePropItem", parent, kRow);
    ui::Decoration(row, ui::Art("UI/Static/panel"), engine::Color::White());
    engine::Node* node = row->GetNode();
    // Half the row is 440: the picture spans -416 to -236, the texts -210 to 160 and the button
    // 176 to 416, which leaves 24 free at both ends.
    auto* icon = ui::Box("icon", node, {180, 180}, {-326, 0});
    ui::Picture(icon, nullptr)->raycastTarget = false;
    Words(ui::Box("Text1", node, {370, 76}, {-25, 40}), 48, engine::TextAnchor::MiddleLeft);
    Words(ui::Box("Text2", node, {370, 64}, {-25, -38}), 38, engine::TextAnchor::MiddleLeft);

    auto* buy = ui::Box("BuyButton", node, {240, 110}, {296, -44});
    ui::MakeButton(ui::Picture(buy, Sprite("lockButton")));
    // The reward sits on its own plate above the button, so the price reads as what is paid.
    engine::Node* coin = Amount(buy->GetNode(), "coin", "coin", {0, 96});
    // Moved to the first place among the children so that it is drawn behind the icon and the
    // amount.
    ui::Decoration(ui::Stretched("plate", coin), ui::Art("UI/Static/panel"), PUX_Look::kCream)
        ->GetNode()
        ->SetSiblingIndex(0);
    Amount(buy->GetNode(), "diamond", "diamond", {0, 4});
    return node;
}

engine::Node* BuildPanel(engine::Node* parent) {
    // Gaps lie only between rows, so this is 4 * 240 + 3 * 22 = 1026, and the card is 1286 high.
    const float gridHeight = kRowsAtFullSize * kRow.y + (kRowsAtFullSize - 1) * kGap;
    auto* panel = PopPanelBuilder::Build<TimePropPanel>(parent, "TimePropPanel", PUX_PanelType::TimeProp, 2030,
                                                        ShellSortingOrder(PUX_PanelType::TimeProp),
                                                        {960, gridHeight + 260});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    // Set 70 below the middle, the grid leaves 200 of the card above it and 60 below.
    auto* grid = ui::Box("Grid", card, {kRow.x, gridHeight}, {0, -70});
    auto* layout = grid->GetNode()->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = kRow;
    layout->spacing = {0, kGap};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 1;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    panel->grid = grid->GetNode();
    // Must be the count gridHeight was computed with, or FitRows would scale or trim by the wrong
    // amount.
    panel->rowsAtFullSize = kRowsAtFullSize;
    return panel->GetNode();
}

}  // namespace

void RegisterTimePropTemplates() {
    engine::Templates::Register("Prefabs/Other/TimePropItem", BuildRow);
    engine::Templates::Register("Prefabs/Panel/TimePropPanel", BuildPanel);
}

}  // namespace PUX_Cat
