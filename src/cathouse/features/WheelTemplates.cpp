/*
 * Builds the node trees for the wheel panel, a row of the odds table, the prize pop-up and the
 * reminder strip, and registers each builder under its template key. The builders place the pieces
 * and hand them to the component that runs them; prize pictures and many texts stay empty until
 * later. Tree order matters, as later siblings are drawn over earlier ones, and so do child names
 * such as "Text", which are looked up again afterwards.
 */
#include "cathouse/features/WheelTemplates.h"

#include <cmath>
#include <numbers>

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PopPanelBuilder.h"
#include "cathouse/features/PanelShells.h"
#include "cathouse/features/Plate.h"
#include "cathouse/features/ProbabilityPanel.h"
#include "cathouse/features/RewardLook.h"
#include "cathouse/features/TurnPanel.h"
#include "cathouse/features/TurnRewardPanel.h"
#include "cathouse/features/TurnRewardTipItem.h"
#include "platform/io/Templates.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;

// Shared by the plate, the lights and the pointer, which keeps them on one centre.
constexpr float kWheelY = 40;
constexpr float kWheel = 680;
// Matches the prizes 1 to 6 of TurnType; TurnPanel finds a prize's sector at its number less one.
constexpr int kSectors = 6;

engine::Text* Words(engine::RectTransform* rect, int size, engine::Color color = PUX_Look::kInk) {
    engine::Text* text = ui::FittedLabel(rect, size, color);
    text->font = PUX_Look::LanguageFont();
    return text;
}

// The six prize sectors, prize 1 first, each turned to face out from the middle; prize p sits at
// the angle the wheel turns back to when it stops on p.
void Sectors(TurnPanel* panel, engine::Node* plate) {
    for (int prize = 1; prize <= kSectors; ++prize) {
        const float angle = Plate::RestAngle(prize, kSectors);
        const float radians = angle * std::numbers::pi_v<float> / 180;
        const float radius = 165;
        // This is the point (0, 165) turned counter-clockwise by the angle: 0 degrees gives the
        // top, (0, 165), and 90 degrees the left, (-165, 0). The node is turned by the same angle
        // below.
        auto* rect = ui::Box("sector" + std::to_string(prize), plate, {110, 110},
                             {-radius * std::sin(radians), radius * std::cos(radians)});
        rect->GetNode()->SetLocalEulerAngles({0, 0, angle});
        // Appended in prize order, which the index in TurnPanel relies on; the sprite comes from
        // the wheel table in TurnPanel::Create.
        panel->sectors.emplace_back(ui::Decoration(rect, nullptr));
        // TurnPanel::Create finds the caption by the name "Text". It lies 105 beyond the sector's
        // middle, so 165 + 105 = 270 from the wheel's, inside the 340 radius.
        auto* caption = ui::Placed("Text", rect->GetNode(), {0.5f, 0.5f}, {0, 105}, {190, 48});
        Words(caption, 28);
    }
}

void Odds(engine::Node* panelNode) {
    auto* layer = ui::Stretched("ProbabilityPanel", panelNode);
    ui::Picture(layer, nullptr, engine::Color::Clear());
    auto* card = ui::Box("BG", layer->GetNode(), {820, 980});
    ui::Picture(card, ui::Art("UI/Static/panel"), PUX_Look::kCream);
    auto* odds = layer->GetNode()->AddComponent<ProbabilityPanel>();
    odds->title = Words(ui::Placed("Text", layer->GetNode(), {0.5f, 0.5f}, {0, 400}, {700, 80}), 52);
    auto* grid = ui::Box("Grid", layer->GetNode(), {700, 660}, {0, 10});
    auto* rows = grid->GetNode()->AddComponent<engine::VerticalLayoutGroup>();
    rows->spacing = 12;
    // Rows keep their own height instead of sharing out the spare space: six rows of 90 with gaps
    // of 12 take 540 + 60 = 600 of the 660.
    rows->childForceExpandHeight = false;
    rows->childAlignment = engine::TextAnchor::UpperCenter;
    odds->grid = grid->GetNode();
    engine::Node* close = RewardLook::Button(layer->GetNode(), "Close", {0, -390}, {360, 120}, PUX_Look::kRose);
    close->FindChild("Text")->GetComponent<engine::Text>()->SetText("OK");
    odds->close = close->GetComponent<engine::Button>();
}

engine::Node* BuildTurn(engine::Node* parent) {
    auto* panel = PopPanelBuilder::Build<TurnPanel>(parent, "TurnPanel", PUX_PanelType::Turn, 2020,
                                                    ShellSortingOrder(PUX_PanelType::Turn), {960, 1500});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    panel->close = card->FindChild("Close")->GetComponent<engine::Button>();
    panel->freeText = RewardLook::Caption(card, "Free", {0, 560}, {700, 60}, 40, PUX_Look::kInk);
    panel->timeText = RewardLook::Caption(card, "Time", {0, 500}, {700, 56}, 36, PUX_Look::kInk);

    auto* plate = ui::Box("Plate", card, {kWheel, kWheel}, {0, kWheelY});
    ui::Decoration(plate, RewardLook::Art("plate"));
    panel->plate = plate->GetNode()->AddComponent<Plate>();
    // The sectors are children of the plate and so turn with it.
    Sectors(panel, plate->GetNode());
    // The lights hang on the card, not on the plate, so they stay still while it turns. The second
    // fills the first, and TurnPanel flickers between the two.
    auto* light = ui::Box("light", card, {kWheel, kWheel}, {0, kWheelY});
    panel->light = ui::Decoration(light, RewardLook::Art("light"));
    panel->light2 = ui::Decoration(ui::Stretched("light", light->GetNode()), RewardLook::Art("light2"));

    auto* pointer = ui::Box("pointer", card, {10, 10}, {0, kWheelY});
    // 680 / 2 + 10 = 350 puts the arrow's middle just past the wheel's rim.
    ui::Decoration(ui::Box("arrow", pointer->GetNode(), {96, 128}, {0, kWheel / 2 + 10}), RewardLook::Art("pointer"));
    auto* hub = ui::Box("pointerBtn", pointer->GetNode(), {150, 150});
    // The picture sits on the button's own node because TurnPanel::OnTurnLimit looks for it there
    // to switch it off when no video spins are left.
    panel->pointerBtn = ui::MakeButton(ui::Picture(hub, RewardLook::Art("badge")));
    ui::Decoration(ui::Box("ads", hub->GetNode(), {76, 56}), RewardLook::Art("ads"));

    engine::Node* details = RewardLook::Button(card, "details", {-380, 560}, {110, 110}, PUX_Look::kSky);
    details->FindChild("Text")->GetComponent<engine::Text>()->SetText("?");
    panel->details = details->GetComponent<engine::Button>();

    engine::Node* diamond = RewardLook::Button(card, "GetButton", {-215, -530}, {390, 140}, engine::Color::White(), 150);
    // Taken from the constant that OnClickDiamond charges, so label and price cannot drift apart.
    RewardLook::PriceMark(diamond, "diamond", std::to_string(TurnPanel::kDiamondPrice));
    diamond->FindChild("Text")->GetComponent<engine::Text>()->SetText("x1");
    panel->GetButton = diamond->GetComponent<engine::Button>();
    engine::Node* video = RewardLook::Button(card, "AdsButton", {215, -530}, {390, 140}, PUX_Look::kHoney, 110);
    RewardLook::Mark(video, "ads", "ads", 72, {76, 56});
    panel->AdsButton = video->GetComponent<engine::Button>();
    panel->adsButtonText = video->FindChild("Text")->GetComponent<engine::Text>();

    // Added last and to the panel's node, not the card, so the odds lie over the whole wheel.
    Odds(panel->GetNode());
    return panel->GetNode();
}

engine::Node* BuildOddsRow(engine::Node* parent) {
    auto* row = ui::Box("probabilityItem", parent, {700, 90});
    ui::Decoration(row, ui::Art("UI/Static/button"), engine::Color{1, 1, 1, 0.55f});
    // The description takes the left 72 % of the row and the chance the rest: 504 and 196 of 700,
    // each less a margin of 40 at its outer edge.
    Words(ui::Spanned("des", row->GetNode(), {0, 0}, {0.72f, 1}, {40, 8}, {0, -8}), 38)->alignment =
        engine::TextAnchor::MiddleLeft;
    Words(ui::Spanned("jilv", row->GetNode(), {0.72f, 0}, {1, 1}, {0, 8}, {-40, -8}), 38)->alignment =
        engine::TextAnchor::MiddleRight;
    return row->GetNode();
}

engine::Node* BuildPrize(engine::Node* parent) {
    auto* root = ui::Stretched("TurnRewardPanel", parent);
    ui::Picture(ui::Stretched("mask", root->GetNode()), nullptr, PUX_Look::kDim);
    auto* card = ui::Box("panel", root->GetNode(), {820, 960});
    ui::Picture(card, ui::Art("UI/Static/panel"), PUX_Look::kCream);
    engine::Node* node = card->GetNode();
    auto* prize = root->GetNode()->AddComponent<TurnRewardPanel>();
    // Only the card is scaled when the pop-up opens and closes; the dimming mask is its sibling
    // and keeps its full size.
    prize->panel = node;
    auto* ribbon = ui::Placed("titleImg", node, {0.5f, 1}, {0, -20}, {600, 130});
    ui::Decoration(ribbon, ui::Art("UI/Static/button"), PUX_Look::kHoney);
    prize->tipTitle = Words(ui::Placed("tipTitle", ribbon->GetNode(), {0.5f, 0.5f}, {0, 6}, {540, 100}), 56);
    prize->rewardTip = Words(ui::Box("rewardTip", node, {700, 70}, {0, 250}), 44);
    // Made before the prize picture at the same spot, so it turns behind it.
    auto* sun = ui::Box("sun", node, {420, 420}, {0, 40});
    ui::Decoration(sun, ui::Art("UI/Reward/sun"));
    prize->sun = sun->GetNode();
    prize->rewardItem = ui::Decoration(ui::Box("rewardItem", node, {200, 200}, {0, 40}), nullptr);
    prize->reward = Words(ui::Box("reward", node, {700, 80}, {0, -170}), 50);
    engine::Node* get = RewardLook::Button(node, "getRewardBtn", {0, -320}, {520, 140}, engine::Color::White());
    prize->getRewardBtn = get->GetComponent<engine::Button>();
    prize->getRewardText = get->FindChild("Text")->GetComponent<engine::Text>();
    auto* close = ui::Placed("closeBtn", node, {1, 1}, {-30, -30}, {110, 110});
    prize->closeBtn = ui::MakeButton(ui::Picture(close, ui::Art("UI/Static/button"), PUX_Look::kRose));
    ui::Label(ui::Stretched("Text", close->GetNode()), "X", 56, engine::Color::White());
    return root->GetNode();
}

// The reminder: a strip near the top whose pieces slide in from both sides.
engine::Node* BuildReminder(engine::Node* parent) {
    auto* root = ui::Placed("TurnRewardTipItem", parent, {0.5f, 1}, {0, -470}, {1080, 200});
    // The moving pieces sit under this child, while TurnRewardTipItem scales the root, so folding
    // the strip squeezes all of them together.
    auto* strip = ui::Stretched("ItemBG", root->GetNode());
    engine::Node* node = strip->GetNode();
    auto* tip = root->GetNode()->AddComponent<TurnRewardTipItem>();
    auto bar = [node](const char* name, float x, float y, engine::Vec2 size, engine::Color color) {
        auto* rect = ui::Box(name, node, size, {x, y});
        ui::Decoration(rect, ui::Art("UI/Static/button"), color);
        return rect->GetNode();
    };
    // Pieces start out of sight: this bar, 600 wide around -1300, ends at -1000, well left of the
    // screen edge at -540. The bars from the right begin at 1300 - 180 = 1120, beyond 540.
    tip->left = bar("left", -1300, 0, {600, 170}, PUX_Look::kCream);
    tip->top = bar("top", 1300, 70, {360, 24}, PUX_Look::kHoney);
    tip->bottom = bar("bottom", 1300, -70, {360, 24}, PUX_Look::kRose);
    tip->tipTxt = Words(ui::Box("tipTxt", node, {460, 80}, {-1300, 0}), 44);
    tip->itemIcon = ui::Decoration(ui::Box("itemIcon", node, {130, 130}, {1300, 0}), nullptr);
    return root->GetNode();
}

}  // namespace

// Nothing is built here, only made known by key. The last two keys end in the paths
// TurnPanel::PlaceFrontPieces asks for, including the lower-case "other", so a renamed key must
// change there too.
void RegisterWheelTemplates() {
    engine::Templates::Register("Prefabs/Panel/TurnPanel", BuildTurn);
    engine::Templates::Register("Prefabs/Other/probabilityItem", BuildOddsRow);
    engine::Templates::Register("Prefabs/Panel/TurnRewardPanel", BuildPrize);
    engine::Templates::Register("Prefabs/other/TurnRewardTipItem", BuildReminder);
}

}  // namespace PUX_Cat
