/*
 * Builds the offline-earnings and speed-double dialogs in code and registers a builder under each
 * panel's path. Either builder takes a card from PopPanelBuilder, lays pictures, captions and two
 * buttons on it, and stores the parts that change or get clicked in the panel's fields. Those
 * fields are how the panel reaches its parts, so a new caption or button has to be assigned here
 * as well as created.
 */
#include "cathouse/features/TimePanelTemplates.h"

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PopPanelBuilder.h"
#include "cathouse/features/OfflinePanel.h"
#include "cathouse/features/PanelShells.h"
#include "cathouse/features/RewardLook.h"
#include "cathouse/features/SpeedDoubelPanel.h"
#include "platform/io/Templates.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;

// Shared by the four buttons; its width also goes to VideoMark.
constexpr engine::Vec2 kButton = {620, 140};

engine::Node* BuildOffline(engine::Node* parent) {
    auto* panel = PopPanelBuilder::Build<OfflinePanel>(parent, "OfflinePanel", PUX_PanelType::Offline, 2007,
                                                       ShellSortingOrder(PUX_PanelType::Offline), {900, 1120});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    panel->tipTxt = RewardLook::Caption(card, "tipTxt", {0, 350}, {780, 70}, 40, PUX_Look::kInk);
    panel->sunImg = RewardLook::Sun(card, "Sun", {0, 150}, 420);
    engine::Image* icon = RewardLook::Icon(card, "icon", "2026", {0, 160}, {220, 220});
    // Hangs from the icon: 160 up on the card and 160 down from there puts it at the card's
    // middle.
    panel->rewardText = RewardLook::Caption(icon->GetNode(), "Text", {0, -160}, {600, 90}, 72, PUX_Look::kInk);
    panel->exitTimeText = RewardLook::Caption(card, "ExitTime", {0, -110}, {780, 60}, 34, PUX_Look::kInk);

    engine::Node* diamond = RewardLook::Button(card, "GetButton", {0, -250}, kButton, engine::Color::White(), 150);
    RewardLook::PriceMark(diamond, "diamond", std::to_string(OfflinePanel::kDiamondPrice));
    panel->GetButton = diamond->GetComponent<engine::Button>();
    panel->getButtonText = diamond->FindChild("Text")->GetComponent<engine::Text>();

    // Built without a label, because VideoMark supplies the words. With buttons 140 high, centres
    // at -250 and -420 leave 30 between them.
    engine::Node* video = RewardLook::Button(card, "AdsGetButton", {0, -420}, kButton, PUX_Look::kHoney, RewardLook::kNoLabel);
    panel->adsButtonText = RewardLook::VideoMark(video, "Image", kButton.x);
    panel->AdsButton = video->GetComponent<engine::Button>();
    return panel->GetNode();
}

engine::Slider* Bar(engine::Node* card) {
    auto* rect = ui::Box("Slider", card, {640, 56}, {0, 10});
    ui::Decoration(rect, ui::Art("UI/Static/loading_bar_bg"));
    auto* slider = rect->GetNode()->AddComponent<engine::Slider>();
    // The bar only displays the time left; OnSpeedTime moves it, not the player.
    slider->interactable = false;
    // Insets of 6 keep the rim of the background visible, so a full bar measures 628 by 44.
    auto* area = ui::Spanned("Fill Area", rect->GetNode(), {0, 0}, {1, 1}, {6, 6}, {-6, -6});
    auto* fill = ui::Stretched("Fill", area->GetNode());
    ui::Decoration(fill, ui::Art("UI/Static/loading_bar"));
    slider->fillRect = fill;
    return slider;
}

engine::Node* BuildSpeedDouble(engine::Node* parent) {
    auto* panel = PopPanelBuilder::Build<SpeedDoubelPanel>(parent, "SpeedDoublePanel", PUX_PanelType::SpeedDouble, 2010,
                                                           ShellSortingOrder(PUX_PanelType::SpeedDouble), {900, 1000});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    RewardLook::Sun(card, "Sun", {0, 230}, 320);
    RewardLook::Icon(card, "icon", "2025", {0, 230}, {170, 170});
    panel->subtitle = RewardLook::Caption(card, "Text (1)", {0, 100}, {780, 70}, 44, PUX_Look::kInk);
    panel->slider = Bar(card);
    // A child of the bar, added after its fill, so the clock lies over it.
    panel->timeText = RewardLook::Caption(panel->slider->GetNode(), "TimeText", {0, 0}, {300, 50}, 36, PUX_Look::kInk);
    panel->note = RewardLook::Caption(card, "Text (2)", {0, -80}, {780, 60}, 34, PUX_Look::kInk);

    engine::Node* diamond = RewardLook::Button(card, "GetButton", {0, -210}, kButton, engine::Color::White(), 150);
    // The price comes from the constant that OnClickDiamond charges, so the label and the charge
    // agree.
    RewardLook::PriceMark(diamond, "diamond", std::to_string(SpeedDoubelPanel::kDiamondPrice));
    // This is fixed text and has to be changed along with kBoostSeconds, which is 150.
    diamond->FindChild("Text")->GetComponent<engine::Text>()->SetText("+150s");
    panel->GetButton = diamond->GetComponent<engine::Button>();

    engine::Node* video = RewardLook::Button(card, "AdsGetButton", {0, -370}, kButton, PUX_Look::kHoney, RewardLook::kNoLabel);
    panel->adsButtonText = RewardLook::VideoMark(video, "Image", kButton.x);
    panel->AdsButton = video->GetComponent<engine::Button>();
    return panel->GetNode();
}

}  // namespace

void RegisterTimePanelTemplates() {
    engine::Templates::Register("Prefabs/Panel/OfflinePanel", BuildOffline);
    engine::Templates::Register("Prefabs/Panel/SpeedDoublePanel", BuildSpeedDouble);
}

}  // namespace PUX_Cat
