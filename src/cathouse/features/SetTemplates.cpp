#include "cathouse/features/SetTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PopPanelBuilder.h"
#include "cathouse/features/PanelPieces.h"
#include "cathouse/features/PanelShells.h"
#include "cathouse/features/SetPanel.h"
#include "platform/io/Templates.h"
#include "platform/ui/GridLayoutGroup.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;
using engine::Vec2;
using PanelPieces::Sprite;
using PanelPieces::Words;

constexpr Vec2 kCard{900, 1010};
constexpr Vec2 kEntry{740, 120};
constexpr float kEntryGap = 26;
constexpr Vec2 kSwitch{200, 106};
constexpr float kBadge = 120;
constexpr float kBadgeGap = 20;

// A switch beside its badge `name`, the pair centred at `x`: the button "Image" with the faces
// "Off" (its word "Off/Text") and "On" (its word "On/On/Text"), the word on the bare side of the track.
void BuildSwitch(engine::Node* panel, const std::string& name, const std::string& badge, float x) {
    const float width = kBadge + kBadgeGap + kSwitch.x;
    auto* icon = ui::Box(name, panel, {kBadge, kBadge}, {x - width / 2 + kBadge / 2, 0});
    ui::Decoration(icon, Sprite(badge));
    auto* button = ui::Placed("Image", icon->GetNode(), {1, 0.5f}, {kBadgeGap + kSwitch.x / 2, 0}, kSwitch);
    ui::MakeButton(ui::Picture(button, nullptr, engine::Color::Clear()));

    auto* off = ui::Stretched("Off", button->GetNode());
    ui::Decoration(off, ui::Art("UI/Static/toggle_off"));
    Words(ui::Spanned("Text", off->GetNode(), {0.45f, 0}, {1, 1}, {0, 0}, {-14, 0}), 36, engine::Color::White());
    auto* on = ui::Stretched("On", button->GetNode());
    ui::Decoration(on, ui::Art("UI/Static/toggle_on"));
    auto* word = ui::Spanned("On", on->GetNode(), {0, 0}, {0.55f, 1}, {14, 0}, {0, 0});
    Words(ui::Stretched("Text", word->GetNode()), 36, engine::Color::White());
}

// An entry of the grid: a wide button with its word.
engine::Node* BuildEntry(engine::Node* grid, const std::string& name, std::shared_ptr<engine::Sprite> face) {
    auto* entry = ui::Box(name, grid, kEntry);
    ui::MakeButton(ui::Picture(entry, std::move(face)));
    Words(ui::Spanned("Text", entry->GetNode(), {0, 0}, {1, 1}, {40, 6}, {-40, -4}), 48);
    return entry->GetNode();
}

// One notation to choose: a sample amount on a chip, lit by "select" when chosen.
void BuildNotationChoice(engine::Node* row, const std::string& name, float x) {
    auto* chip = ui::Placed(name, row, {1, 0.5f}, {x, 0}, {200, 92});
    ui::MakeButton(ui::Picture(chip, ui::Art("UI/Static/button"), engine::Color::White()));
    ui::Decoration(ui::Stretched("select", chip->GetNode()), ui::Art("UI/Static/button"), PUX_Look::kHoney);
    Words(ui::Spanned("Text", chip->GetNode(), {0, 0}, {1, 1}, {16, 4}, {-16, -2}), 40);
}

// The row of the number notation: its name on the left, the two choices on the right.
void BuildNotationRow(engine::Node* grid) {
    auto* row = ui::Box("notation", grid, kEntry);
    ui::Decoration(row, ui::Art("UI/Static/panel"), engine::Color::White());
    Words(ui::Spanned("Text", row->GetNode(), {0, 0}, {0.42f, 1}, {36, 6}, {0, -4}), 44);
    BuildNotationChoice(row->GetNode(), "Units", -330);
    BuildNotationChoice(row->GetNode(), "Scientific", -118);
}

// The box of the three languages over the panel, each button with its "select" tick.
void BuildLanguageBox(engine::Node* panel) {
    auto* box = ui::Stretched("Lang", panel);
    ui::Picture(box, nullptr, PUX_Look::kDim);
    auto* card = ui::Box("BG", box->GetNode(), {760, 820});
    ui::Picture(card, ui::Art("UI/Static/panel"), PUX_Look::kCream);
    Words(ui::Placed("Text", card->GetNode(), {0.5f, 1}, {0, -90}, {560, 100}), 56);
    auto* close = ui::Placed("Close", card->GetNode(), {1, 1}, {-30, -30}, {110, 110});
    ui::MakeButton(ui::Picture(close, ui::Art("UI/Static/button"), PUX_Look::kRose));
    ui::Label(ui::Stretched("Text", close->GetNode()), "X", 56, engine::Color::White());
    float y = 130;
    for (const char* name : {"C1", "C2", "E1"}) {
        engine::Node* button = BuildEntry(card->GetNode(), name, ui::Art("UI/Static/button"));
        auto* rect = button->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta({560, 130});
        rect->SetAnchoredPosition({0, y});
        ui::Decoration(ui::Placed("select", button, {1, 0.5f}, {-60, 0}, {72, 72}), ui::Art("UI/Static/check"));
        y -= 170;
    }
}

engine::Node* BuildSetPanel(engine::Node* parent) {
    auto* panel = PopPanelBuilder::Build<SetPanel>(parent, "SetPanel", PUX_PanelType::Set, 1005,
                                                   ShellSortingOrder(PUX_PanelType::Set), kCard);
    panel->title->GetNode()->SetName("head");
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();

    auto* switches = ui::Placed("BGPanel", card, {0.5f, 1}, {0, -240}, {780, 190});
    ui::Decoration(switches, ui::Art("UI/Static/panel"), engine::Color::White());
    BuildSwitch(switches->GetNode(), "videoImg", "setmusic", -192);
    BuildSwitch(switches->GetNode(), "shakeImg", "setshake", 192);

    // Room for the four entries shown; the hidden language entry would come first.
    const float height = 4 * kEntry.y + 3 * kEntryGap;
    auto* grid = ui::Placed("Grid", card, {0.5f, 1}, {0, -370 - height / 2}, {kEntry.x, height});
    auto* layout = grid->GetNode()->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = kEntry;
    layout->spacing = {0, kEntryGap};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 1;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    BuildEntry(grid->GetNode(), "Lang", ui::Art("UI/Static/button"));
    BuildNotationRow(grid->GetNode());
    BuildEntry(grid->GetNode(), "privacy", Sprite("lockButton"));
    BuildEntry(grid->GetNode(), "user", Sprite("lockButton"));
    // Only a word: the contact entry does nothing when tapped.
    auto* callme = ui::Box("callme", grid->GetNode(), kEntry);
    Words(ui::Stretched("Text", callme->GetNode()), 40);

    BuildLanguageBox(panel->GetNode());
    return panel->GetNode();
}

}  // namespace

void RegisterSetTemplates() { engine::Templates::Register("Prefabs/Panel/SetPanel", BuildSetPanel); }

}  // namespace PUX_Cat
