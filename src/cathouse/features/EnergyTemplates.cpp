/*
 * Builds the energy and free-coin dialogs in code and registers their builders under prefab paths.
 * Each builder asks PopPanelBuilder for the dialog, adds pictures, texts and buttons to its card,
 * and stores the pieces the panel class works with in the panel's fields. The texts from Words get
 * no wording here, while the "+4" and the diamond price are written at once. Both builders share
 * IconButton and return the panel's root node.
 */
#include <string>

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PopPanelBuilder.h"
#include "cathouse/features/DailyTemplates.h"
#include "cathouse/features/PUX_EnergyPanel.h"
#include "cathouse/features/PUX_FreeCoinPanel.h"
#include "cathouse/features/PanelPieces.h"
#include "platform/io/Templates.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;

// With the higher order, the energy dialog lies over the free-coin dialog when both are open.
constexpr int kFreeCoinSort = 150;
constexpr int kEnergySort = 165;

using PanelPieces::Sprite;

engine::Text* Words(const std::string& name, engine::Node* parent, engine::Vec2 at, engine::Vec2 size, int fontSize) {
    return PanelPieces::Words(ui::Box(name, parent, size, at), fontSize);
}

// A big button: a picture on its left, then (filled in by the caller) its word.
engine::Button* IconButton(engine::Node* card, const std::string& name, engine::Vec2 at, const std::string& icon,
                           bool video) {
    auto* rect = ui::Box(name, card, {360, 150}, at);
    // A video button has its own picture in its own colours; the other kind tints the shared
    // button art.
    engine::Image* face = video ? ui::Picture(rect, Sprite("lockButton")) : ui::Picture(rect, ui::Art("UI/Static/button"), PUX_Look::kHoney);
    engine::Button* button = ui::MakeButton(face);
    ui::Decoration(ui::Placed("Icon", rect->GetNode(), {0, 0.5f}, {62, 4}, {80, 80}), Sprite(icon));
    return button;
}

engine::Node* BuildEnergyPanel(engine::Node* parent) {
    auto* panel = PopPanelBuilder::Build<PUX_EnergyPanel>(parent, "EnergyPanel", PUX_PanelType::Energy, 2070,
                                                          kEnergySort, {900, 1050});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();

    auto* icon = ui::Box("icon", card, {240, 240}, {0, 230});
    ui::Decoration(icon, Sprite("energy"));
    auto* plus = ui::Placed("Text", icon->GetNode(), {1, 0}, {10, 30}, {140, 80});
    ui::Label(plus, "+4", 60, PUX_Look::kInk)->raycastTarget = false;
    panel->recoverTimeTxt = Words("recoverTimeTxt", icon->GetNode(), {0, -175}, {700, 60}, 42);
    // Nested under recoverTimeTxt, so the countdown moves and hides together with the line above
    // it.
    panel->timeTxt = Words("timeTxt", panel->recoverTimeTxt->GetNode(), {0, -70}, {300, 80}, 64);
    panel->tipTxt = Words("tipTxt", card, {0, -150}, {780, 70}, 44);

    panel->GetButton = IconButton(card, "GetButton", {-200, -340}, "diamond", false);
    engine::Node* get = panel->GetButton->GetNode();
    auto* price = ui::Placed("Price", get, {0, 0.5f}, {124, 0}, {50, 70});
    // Taken from kDiamondPrice, so the figure shown follows the constant. The label takes no
    // raycasts, which leaves touches to the button's picture beneath.
    ui::Label(price, std::to_string(PUX_EnergyPanel::kDiamondPrice), 46, PUX_Look::kInk)->raycastTarget = false;
    // Narrower and further right than the word on the video button, because the price stands
    // between it and the icon.
    panel->getText = Words("Text", get, {70, 0}, {190, 100}, 50);

    panel->AdsGetButton = IconButton(card, "AdsGetButton", {200, -340}, "ads", true);
    engine::Node* video = panel->AdsGetButton->GetNode();
    // A stretched node as large as the button groups the icon and the word, so both can be moved
    // or hidden as one without touching the button's face.
    engine::Node* image = ui::Stretched("Image", video)->GetNode();
    // "Icon" is the child IconButton has just made. Passing false keeps its local placement, and
    // as the new parent fills the button the icon stays where it was.
    video->FindChild("Icon")->SetParent(image, false);
    panel->adsGetText = Words("Text", image, {50, 0}, {220, 100}, 50);
    return panel->GetNode();
}

engine::Node* BuildFreeCoinPanel(engine::Node* parent) {
    auto* panel = PopPanelBuilder::Build<PUX_FreeCoinPanel>(parent, "GetFreeCoinPanel", PUX_PanelType::FreeCoin, 6023,
                                                            kFreeCoinSort, {900, 1050});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    // Made before the coin icon, so the larger sun lies behind it.
    auto* sun = ui::Box("Sun", card, {520, 520}, {0, 170});
    ui::Decoration(sun, Sprite("sun"));
    panel->Sun = sun->GetNode();
    auto* icon = ui::Box("Icon", card, {240, 240}, {0, 190});
    ui::Decoration(icon, Sprite("coin"));
    panel->iconText = Words("Text", icon->GetNode(), {0, -160}, {600, 90}, 72);
    panel->TitleTxt = Words("TitleTxt", card, {0, -150}, {780, 70}, 44);

    panel->GetRewardBtn = IconButton(card, "GetRewardBtn", {0, -340}, "ads", true);
    panel->rewardBtnText = Words("Text", panel->GetRewardBtn->GetNode(), {50, 0}, {220, 100}, 54);
    return panel->GetNode();
}

}  // namespace

// The builders are handed over as functions that take the parent node, so one registration can
// serve any parent.
void RegisterEnergyTemplates() {
    engine::Templates::Register("Prefabs/Panel/EnergyPanel", BuildEnergyPanel);
    engine::Templates::Register("Prefabs/Panel/GetFreeCoinPanel", BuildFreeCoinPanel);
}

}  // namespace PUX_Cat
