/*
 * Builds the node trees of the two airdrop panels in code and registers each builder under its
 * prefab path. A builder makes the panel shell, places the pictures, captions and buttons on its
 * card, and stores them in the panel's fields, through which the panel reaches them. The
 * registration has to run before either path is asked for.
 */
#include "cathouse/features/AirDropTemplates.h"

#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PopPanelBuilder.h"
#include "cathouse/features/AirDropPanel.h"
#include "cathouse/features/HighAirDropPanel.h"
#include "cathouse/features/PanelShells.h"
#include "cathouse/features/RewardLook.h"
#include "platform/io/Templates.h"

namespace PUX_Cat {
namespace {

constexpr engine::Vec2 kButton = {600, 140};

// The button must have a child "Text" that carries a Text component, since neither lookup is
// tested.
engine::Text* Label(engine::Node* button) { return button->FindChild("Text")->GetComponent<engine::Text>(); }

// Both panels use this for their video button, so size, colour and mark stay the same and only
// name and height differ.
engine::Node* VideoButton(engine::Node* card, const std::string& name, float y) {
    engine::Node* button = RewardLook::Button(card, name, {0, y}, kButton, PUX_Look::kHoney, 110);
    RewardLook::Mark(button, "ads", "ads", 72, {76, 56});
    return button;
}

engine::Node* BuildAirDrop(engine::Node* parent) {
    auto* panel = PopPanelBuilder::Build<AirDropPanel>(parent, "AirDropPanel", PUX_PanelType::AirDrop, 2042,
                                                       ShellSortingOrder(PUX_PanelType::AirDrop), {900, 1000});
    // The parts hang on the card, not on the panel's root, so their positions are relative to the
    // card.
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    // The sun and the picture share the centre {0, 150}; the panel turns only the sun.
    panel->Sun = RewardLook::Sun(card, "Sun", {0, 150}, 420);
    // The sprite depends on the gift, so AirDropPanel::OnShown sets it at each showing.
    panel->Image = RewardLook::Icon(card, "Image", "", {0, 150}, {230, 230});
    panel->des = RewardLook::Caption(card, "des", {0, -60}, {780, 70}, 44, PUX_Look::kInk);
    engine::Node* diamond = RewardLook::Button(card, "GetButton", {0, -210}, kButton, engine::Color::White(), 150);
    // The mark is made from the same constant that OnClickDiamond charges, so the price shown and
    // the price paid stay equal.
    RewardLook::PriceMark(diamond, "diamond", std::to_string(AirDropPanel::kDiamondPrice));
    Label(diamond)->SetText("x1");
    // AirDropPanel::Create connects only the buttons it finds in these fields, so they must be
    // filled before it runs.
    panel->GetButton = diamond->GetComponent<engine::Button>();
    engine::Node* video = VideoButton(card, "AdsGetButton", -370);
    panel->AdsGetButton = video->GetComponent<engine::Button>();
    panel->adsButtonText = Label(video);
    return panel->GetNode();
}

engine::Node* BuildHighAir(engine::Node* parent) {
    auto* panel = PopPanelBuilder::Build<HighAirDropPanel>(parent, "HighAirDropPanel", PUX_PanelType::HighAir, 6025,
                                                           ShellSortingOrder(PUX_PanelType::HighAir), {900, 1000});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    // Left only through its two buttons or the back key.
    card->FindChild("Close")->SetActive(false);
    // This is the shell's own title under a second name, not another text: a change through either
    // field shows in the same place.
    panel->text = panel->title;
    panel->titleTxt = RewardLook::Caption(card, "titleTxt", {0, 330}, {780, 70}, 44, PUX_Look::kInk);
    panel->SunImg = RewardLook::Sun(card, "SunImg", {0, 110}, 420);
    // This field keeps the icon's node, where the other panel keeps the image itself, because the
    // picture is already fixed here.
    panel->icon = RewardLook::Icon(card, "icon", "surprise4", {0, 110}, {240, 240})->GetNode();
    engine::Node* free = RewardLook::Button(card, "GetReward", {0, -200}, kButton, engine::Color::White());
    panel->GetReward = free->GetComponent<engine::Button>();
    // No price mark is added to this button; its label is handed to the panel, as is the video
    // button's.
    panel->getRewardText = Label(free);
    engine::Node* video = VideoButton(card, "GetADSReward", -360);
    panel->GetADSReward = video->GetComponent<engine::Button>();
    panel->getAdsRewardText = Label(video);
    return panel->GetNode();
}

}  // namespace

void RegisterAirDropTemplates() {
    engine::Templates::Register("Prefabs/Panel/AirDropPanel", BuildAirDrop);
    engine::Templates::Register("Prefabs/Panel/HighAirDropPanel", BuildHighAir);
}

}  // namespace PUX_Cat
