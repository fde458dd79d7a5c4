/*
 * Builds the node trees of three reward dialogs and registers a builder for each under its prefab
 * path. A builder creates the panel component with its shell, fetches the shell's card, adds
 * pictures, captions and buttons to it, and stores them in the panel's public fields. The panel
 * classes work through those fields, so a widget that is added but not assigned stays out of their
 * reach. Child names matter too, since some nodes are looked up again by name right after they are
 * made.
 */
#include "cathouse/features/LevelRewardTemplates.h"

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PopPanelBuilder.h"
#include "cathouse/features/CompoundPanel.h"
#include "cathouse/features/LvUpPanel.h"
#include "cathouse/features/NewCubeRawardPanel.h"
#include "cathouse/features/PanelShells.h"
#include "cathouse/features/RewardLook.h"
#include "platform/io/Templates.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;

// Shared by the buttons of all three dialogs; BuildNewCube also derives the position of its
// diamond mark from this width.
constexpr engine::Vec2 kButton = {600, 140};
constexpr engine::Vec2 kBadge = {280, 96};

// Expects a button that already has a "Text" child, as neither lookup is checked for null.
engine::Text* Label(engine::Node* button) { return button->FindChild("Text")->GetComponent<engine::Text>(); }

// A video button: the video mark at the left, the label beside it.
engine::Node* VideoButton(engine::Node* card, const std::string& name, float y) {
    engine::Node* button = RewardLook::Button(card, name, {0, y}, kButton, PUX_Look::kHoney, 110);
    RewardLook::Mark(button, "ads", "ads", 72, {76, 56});
    return button;
}

engine::Node* BuildLvUp(engine::Node* parent) {
    // The panel type appears twice, once for the panel and once to look up its sorting order.
    // Change both together, or the dialog is drawn at another panel's depth.
    auto* panel = PopPanelBuilder::Build<LvUpPanel>(parent, "LvUpRawardPanel", PUX_PanelType::LvUp, 2050,
                                                    ShellSortingOrder(PUX_PanelType::LvUp), {900, 1120});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    panel->functionText = RewardLook::Caption(card, "function", {0, 350}, {780, 70}, 42, PUX_Look::kInk);
    panel->sun = RewardLook::Sun(card, "Sun", {0, 170}, 420);
    engine::Image* icon = RewardLook::Icon(card, "LvIcon", "badge", {0, 170}, {200, 200});
    panel->lvIcon = icon->GetNode();
    // Parented to the badge picture, so the level number moves and scales with it.
    panel->lvText = RewardLook::Caption(icon->GetNode(), "Text", {0, 4}, {180, 140}, 96, PUX_Look::kInk);

    engine::Node* row = ui::Box("Rewards", card, {860, 300}, {0, -150})->GetNode();
    // The three chips start at the same spot on purpose. LvUpPanel::OnLvUp later spreads out the
    // ones in use and hides the rest, setting their height to its own kRowHeight, also 78, so a
    // new height has to be changed there as well.
    panel->coinText = RewardLook::Chip(row, "Coin", "2021", {0, 78}, kBadge);
    // Chip's result goes to the amount text, while the panel has to move and hide the whole badge,
    // so the badge node is fetched by the name just given to it.
    panel->coinBadge = row->FindChild("Coin");
    panel->diamondText = RewardLook::Chip(row, "Diamond", "diamond", {0, 78}, kBadge);
    panel->diamondBadge = row->FindChild("Diamond");
    panel->cellText = RewardLook::Chip(row, "CellSprite", "cell", {0, 78}, kBadge);
    panel->cellBadge = row->FindChild("CellSprite");

    engine::Node* get = RewardLook::Button(card, "GetButton", {0, -250}, kButton, engine::Color::White());
    panel->GetButton = get->GetComponent<engine::Button>();
    panel->getButtonText = Label(get);
    engine::Node* ads = VideoButton(card, "AdsGetButton", -415);
    panel->AdsGetButton = ads->GetComponent<engine::Button>();
    panel->adsButtonText = Label(ads);
    return panel->GetNode();
}

engine::Node* BuildNewCube(engine::Node* parent) {
    auto* panel = PopPanelBuilder::Build<NewCubeRawardPanel>(parent, "NewCubeRawardPanel", PUX_PanelType::NewCubeRaward,
                                                             2001, ShellSortingOrder(PUX_PanelType::NewCubeRaward),
                                                             {900, 1180});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    // Unlike the level-up chips, these two get their final places here: centres 400 apart and 300
    // wide, which leaves a gap of 100.
    panel->coinText = RewardLook::Chip(card, "Coin", "2021", {-200, 390}, {300, 84});
    panel->diamondText = RewardLook::Chip(card, "Diamond", "diamond", {200, 390}, {300, 84});
    panel->sun = RewardLook::Sun(card, "Sun", {0, 170}, 440);
    panel->CubeImage = RewardLook::Icon(card, "CubeImage", "", {0, 170}, {280, 280});
    panel->lvname = RewardLook::Caption(card, "lvname", {0, -40}, {780, 70}, 52, PUX_Look::kInk);
    panel->functionText = RewardLook::Caption(card, "function", {0, -115}, {780, 60}, 36, PUX_Look::kInk);

    engine::Node* get = RewardLook::Button(card, "GetButton", {0, -270}, kButton, engine::Color::White());
    panel->GetButton = get->GetComponent<engine::Button>();
    panel->getButtonText = Label(get);
    engine::Node* ads = VideoButton(card, "AdsGetButton", -435);
    panel->AdsGetButton = ads->GetComponent<engine::Button>();
    panel->adsButtonText = Label(ads);
    // Pulls in the right end of the label to leave room for the diamond mark and its amount, which
    // share this button with the video mark and the text.
    ads->FindChild("Text")->GetComponent<engine::RectTransform>()->SetOffsetMax({-190, -4});
    // Measured from the button's width, 600 - 165 = 435, so the mark keeps its distance from the
    // right end if kButton gets wider.
    engine::Node* reward = RewardLook::Mark(ads, "icon", "diamond", kButton.x - 165, {60, 60});
    // Anchored to the right edge of the mark, so the amount follows wherever the mark is put.
    auto* amount = ui::Placed("Text", reward, {1, 0.5f}, {52, 0}, {96, 60});
    panel->rewardText = ui::FittedLabel(amount, 40, PUX_Look::kInk);
    return panel->GetNode();
}

engine::Node* BuildCompound(engine::Node* parent) {
    auto* panel = PopPanelBuilder::Build<CompoundPanel>(parent, "CompoundPanel", PUX_PanelType::CompoundFreeUpLv, 2054,
                                                        ShellSortingOrder(PUX_PanelType::CompoundFreeUpLv), {900, 960});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    panel->upText = RewardLook::Caption(card, "UpText", {0, 290}, {780, 70}, 42, PUX_Look::kInk);
    // The current and next pictures mirror each other at -230 and 230 with the arrow between them,
    // and each name is a child of its picture, so moving a picture takes its name along.
    panel->currentImage = RewardLook::Icon(card, "currentImage", "", {-230, 70}, {220, 220});
    panel->currentText = RewardLook::Caption(panel->currentImage->GetNode(), "Text", {0, -150}, {340, 60}, 36, PUX_Look::kInk);
    // Shares its centre with the next picture. The result is not stored, so the panel has no field
    // through which to turn it, unlike the suns of the other two dialogs.
    RewardLook::Sun(card, "Sun", {230, 70}, 330);
    panel->NextImage = RewardLook::Icon(card, "NextImage", "", {230, 70}, {220, 220});
    panel->nextText = RewardLook::Caption(panel->NextImage->GetNode(), "Text", {0, -150}, {340, 60}, 36, PUX_Look::kInk);
    panel->icon = RewardLook::Icon(card, "icon", "arrow", {0, 70}, {120, 96})->GetNode();

    engine::Node* ads = VideoButton(card, "AdsButton", -300);
    panel->AdsButton = ads->GetComponent<engine::Button>();
    panel->adsButtonText = Label(ads);
    return panel->GetNode();
}

}  // namespace

// Passes the builders as functions, so no dialog is built here. The paths are lookup keys and must
// match the ones used to request the panels.
void RegisterLevelRewardTemplates() {
    engine::Templates::Register("Prefabs/Panel/LvUpRawardPanel", BuildLvUp);
    engine::Templates::Register("Prefabs/Panel/NewCubeRawardPanel", BuildNewCube);
    engine::Templates::Register("Prefabs/Panel/CompoundPanel", BuildCompound);
}

}  // namespace PUX_Cat
