/*
 * Assembles the economy windows and the gain display in code, in place of ready-made prefabs. Each
 * build function creates a root under `overlays`, lays out its children, adds the window's
 * component and stores the created nodes, labels and buttons in that component's fields. No click
 * handlers are connected here; the functions only fill the fields and attach the back-stack
 * buttons. Siblings are drawn in creation order, so backgrounds are made before the content that
 * lies over them.
 */
#include "dressup/economy/EconomyWindowsBuilder.h"

#include <string>

#include "app/loading/TextManager.h"
#include "app/views/ReturnButton.h"
#include "app/views/UiBuild.h"
#include "dressup/economy/AdsTipWindow.h"
#include "dressup/economy/CoinAnimtion.h"
#include "dressup/economy/CoinCollectReward.h"
#include "dressup/economy/RewardWindow.h"
#include "dressup/wardrobe/BuySuit.h"

namespace dressup {
namespace {

namespace ui = app::ui;
using engine::Vec2;

constexpr Vec2 kPillSize{520, 150};
constexpr Vec2 kSuitPicture{640, 480};
constexpr int kMemberThumbs = 6;
constexpr int kOkText = 100109;
constexpr int kOfferTitleText = 100113;

// The window's close button in its top-left corner, closing it through the back stack.
engine::Button* CloseCorner(const std::string& name, engine::Node* panel, const engine::Tween& windowTween) {
    auto* rect = ui::Placed(name, panel, {0, 1}, {70, -70}, {110, 110});
    engine::Button* button = ui::MakeButton(ui::Picture(rect, ui::Art("UI/Static/back")));
    // The tween is taken from the argument at this point, so the caller must have set its
    // windowTween before calling.
    rect->GetNode()->AddComponent<app::ReturnButton>()->doBack1 = windowTween;
    return button;
}

// A suit's picture with a row of member thumbnails under it, inside a BuySuit group.
BuySuit* SuitGroup(const std::string& name, engine::Node* parent, Vec2 position) {
    // The extra 130 holds the thumbnail row: of 610 in height the picture takes the top 480 and
    // the row the bottom 110, which leaves a gap of 20.
    auto* group = ui::Placed(name, parent, {0.5f, 0.5f}, position, {kSuitPicture.x, kSuitPicture.y + 130});
    auto* suit = group->GetNode()->AddComponent<BuySuit>();
    engine::Node* root = ui::Stretched("Root", group->GetNode())->GetNode();
    auto* picture = ui::Placed("Image", root, {0.5f, 1}, {0, -kSuitPicture.y / 2}, kSuitPicture);
    // No sprite is set yet; preserveAspect lets a picture of other proportions fit the 640 by 480
    // box undistorted.
    ui::Decoration(picture, nullptr)->preserveAspect = true;
    auto* single = ui::Placed("single", root, {0.5f, 0}, {0, 55}, {kSuitPicture.x, 110});
    ui::CentredRow(single->GetNode(), 10);
    // Six thumbs of 96 take 576 of the row's 640, leaving 64 for the gaps. All are placed at {0,
    // 0} because the row on their parent arranges them.
    for (int i = 0; i < kMemberThumbs; ++i) {
        auto* thumb = ui::Placed("Thumb" + std::to_string(i), single->GetNode(), {0.5f, 0.5f}, {0, 0}, {96, 96});
        ui::Decoration(thumb, nullptr)->preserveAspect = true;
    }
    return suit;
}

AdsTipWindow* BuildOffer(engine::Node* overlays) {
    const ui::Popup popup = ui::MakePopup("AdsTipWindow", overlays, {940, 1240});
    engine::Node* panel = popup.panel->GetNode();
    ui::Picture(ui::Stretched("Frame", panel), ui::Art("UI/Static/panel"));
    auto* window = popup.root->GetNode()->AddComponent<AdsTipWindow>();
    // Set early because CloseCorner below reads it.
    window->windowTween = ui::PopupTween(popup.group, panel);

    // Anchored to both top corners, so the title follows the panel's width: 940 less 140 on each
    // side gives 660, with a height of 140.
    auto* title = ui::Spanned("Title", panel, {0, 1}, {1, 1}, {140, -200}, {-140, -60});
    engine::Text* heading = ui::FittedLabel(title, 60, ui::kInk);
    heading->SetText(app::TextManager::Instance()(kOfferTitleText, heading));

    auto* single = ui::Placed("SingleItem", panel, {0.5f, 0.5f}, {0, 170}, {520, 520});
    ui::Decoration(single, ui::Art("UI/Static/panel"), ui::kMint);
    window->SingleItem = single->GetNode();
    auto* icon = ui::Placed("singleIcon", single->GetNode(), {0.5f, 0.5f}, {0, 0}, {400, 400});
    window->singleIcon = ui::Decoration(icon, nullptr);
    window->singleIcon->preserveAspect = true;
    window->GroupItems = SuitGroup("GroupItems", panel, {0, 100});
    // The suit group covers much the same area as SingleItem, so it starts hidden and the single
    // item is the initial view.
    window->GroupItems->SetActiv(false);

    const ui::Pill watch = ui::PillButton("WatchVideoBtn", panel, {0.5f, 0}, {0, 310}, kPillSize);
    window->WatchVideoBtn = watch.button;
    window->WatchVideoText = watch.label;
    // Its centre is 160 below the watch button's; with pills 150 high that leaves 10 between them.
    const ui::Pill all = ui::PillButton("GoToBuyAllBtn", panel, {0.5f, 0}, {0, 150}, kPillSize, ui::kLilac);
    window->GoToBuyAllBtn = all.button;
    window->OpenAllText = all.label;
    window->CloseBtn = CloseCorner("CloseBtn", panel, window->windowTween);
    return window;
}

RewardWindow* BuildReward(engine::Node* overlays) {
    const ui::Popup popup = ui::MakePopup("RewardWindow", overlays, {940, 1240});
    engine::Node* panel = popup.panel->GetNode();
    ui::Picture(ui::Stretched("Frame", panel), ui::Art("UI/Static/panel"));
    auto* window = popup.root->GetNode()->AddComponent<RewardWindow>();
    window->windowTween = ui::PopupTween(popup.group, panel);

    auto* ribbon = ui::Placed("CongratulationsImage", panel, {0.5f, 1}, {0, -150}, {720, 192});
    window->CongratulationsImage = ui::Decoration(ribbon, nullptr);
    // The insets keep the words on the ribbon's flat part: 720 by 192 shrinks to 540 by 122.
    auto* words = ui::Spanned("CongratulationsText", ribbon->GetNode(), {0, 0}, {1, 1}, {90, 40}, {-90, -30});
    window->CongratulationsText = ui::FittedLabel(words, 64, engine::Color::White());

    auto* icon = ui::Placed("rewardIcon", panel, {0.5f, 0.5f}, {0, 40}, {460, 460});
    window->rewardIcon = ui::Decoration(icon, nullptr);
    window->rewardIcon->preserveAspect = true;
    window->suitCard = SuitGroup("suitCard", panel, {0, 10});
    // It shares the panel's centre with rewardIcon, so only the icon is visible at first.
    window->suitCard->GetNode()->SetActive(false);

    const ui::Pill ok = ui::PillButton("closeButton", panel, {0.5f, 0}, {0, 160}, kPillSize);
    window->closeButton = ok.button;
    ok.label->SetText(app::TextManager::Instance()(kOkText, ok.label));
    // This window has no corner button; its OK pill carries the ReturnButton and takes the
    // window's tween, so windowTween must already be set.
    window->closeButton->GetNode()->AddComponent<app::ReturnButton>()->doBack1 = window->windowTween;
    return window;
}

// Built by hand instead of through MakePopup. Unlike the other two windows it gets no windowTween
// and no ReturnButton here.
CoinCollectReward* BuildCoinBonus(engine::Node* overlays) {
    auto* root = ui::Stretched("CoinCollectReward", overlays);
    root->GetNode()->AddComponent<engine::CanvasGroup>();
    // Created before the panel so that the dimming lies behind it.
    ui::Picture(ui::Stretched("Dim", root->GetNode()), nullptr, {0.25f, 0.12f, 0.2f, 0.55f});
    auto* panel = ui::Placed("Panel", root->GetNode(), {0.5f, 0.5f}, {0, 0}, {860, 820});
    ui::Picture(ui::Stretched("Frame", panel->GetNode()), ui::Art("UI/Static/panel"));
    auto* reward = root->GetNode()->AddComponent<CoinCollectReward>();

    auto* tip = ui::Spanned("Tiptxt", panel->GetNode(), {0, 1}, {1, 1}, {80, -260}, {-80, -70});
    reward->Tiptxt = ui::FittedLabel(tip, 56, ui::kInk);
    auto* spawn = ui::Placed("CoinSpawn", panel->GetNode(), {0.5f, 0.5f}, {-110, 20}, {170, 170});
    ui::Decoration(spawn, ui::Art(CoinCollectReward::kCoinSprite));
    reward->CoinSpawn = spawn->GetNode();
    auto* amount = ui::Placed("CoinText", panel->GetNode(), {0.5f, 0.5f}, {110, 20}, {260, 120});
    // Left-aligned so the number stays next to the coin whatever its length: the coin ends at x
    // -25 and this box begins at -20.
    reward->CoinText = ui::Label(amount, "", 72, ui::kInk, engine::TextAnchor::MiddleLeft);
    const ui::Pill collect = ui::PillButton("RewardBtn", panel->GetNode(), {0.5f, 0}, {0, 150}, kPillSize);
    reward->RewardBtn = collect.button;
    reward->btnText = collect.label;
    // The coin flies up toward the cat house, off the top of the window.
    auto* target = ui::Placed("CoinCollectTarget", root->GetNode(), {0.5f, 1}, {0, -120}, {10, 10});
    // The target has no image; it only marks a position. It hangs from the root, so it is placed
    // against the full overlay and not the panel.
    reward->CoinCollectTarget = target->GetNode();
    return reward;
}

}  // namespace

EconomyWindowsBuilder::Windows EconomyWindowsBuilder::BuildWindows(engine::Node* overlays) {
    Windows windows;
    windows.offer = BuildOffer(overlays);
    windows.reward = BuildReward(overlays);
    windows.coinBonus = BuildCoinBonus(overlays);
    return windows;
}

// The component sits on the root and the visible part on the inner CoinPanel, so the display can
// be hidden while the component's node stays active.
CoinAnimtion* EconomyWindowsBuilder::BuildCoinAnimtion(engine::Node* overlays) {
    auto* root = ui::Stretched("CoinAnimtion", overlays);
    auto* animation = root->GetNode()->AddComponent<CoinAnimtion>();
    auto* panel = ui::Stretched("CoinPanel", root->GetNode());
    animation->CoinPanel = panel->GetNode();
    auto* bar = ui::Placed("Bar", panel->GetNode(), {0.5f, 1}, {0, -250}, {700, 110});
    ui::Decoration(bar, ui::Art("UI/Static/panel"), ui::Translucent(ui::kWhite, 0.92f));
    auto* coin = ui::Placed("target", bar->GetNode(), {0, 0.5f}, {70, 0}, {84, 84});
    ui::Decoration(coin, ui::Art("UI/Static/coin"));
    animation->target = coin->GetNode();
    auto* coins = ui::Placed("coinNum", bar->GetNode(), {0, 0.5f}, {220, 0}, {200, 90});
    animation->coinNum = ui::Label(coins, "0", 50, ui::kInk, engine::TextAnchor::MiddleLeft);
    // Diamonds use the bar's right half. Measured from its left edge, the coin and its number span
    // 28 to 320, and the gem and its number 368 to 660.
    auto* gem = ui::Placed("targetDiamond", bar->GetNode(), {0.5f, 0.5f}, {60, 0}, {84, 84});
    ui::Decoration(gem, ui::Art("UI/Static/diamond"));
    animation->targetDiamond = gem->GetNode();
    auto* gems = ui::Placed("DiamondNum", bar->GetNode(), {0.5f, 0.5f}, {210, 0}, {200, 90});
    animation->DiamondNum = ui::Label(gems, "0", 50, ui::kInk, engine::TextAnchor::MiddleLeft);
    // Hidden until something activates CoinPanel; the fields are already wired by then.
    panel->GetNode()->SetActive(false);
    return animation;
}

}  // namespace dressup
