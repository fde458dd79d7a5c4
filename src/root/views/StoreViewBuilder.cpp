/*
 * Assembles the store popup and returns its StoreView with the title, tabs, lists, close button
 * and tween filled in. Title, balances, tabs and lists are laid out as bands measured down from
 * the panel's top edge, so moving one means checking its neighbours. The outfit tab starts on with
 * its list shown, and the other two start off with theirs hidden. Switching lists is not wired
 * here: the toggles and lists are only handed over through the store's fields, and the lists and
 * the balance row are left empty.
 */
#include "root/views/StoreViewBuilder.h"

#include "app/loading/TextManager.h"
#include "app/views/ResourcesManager.h"
#include "app/views/ReturnButton.h"
#include "app/views/SafeAreaAdjust.h"
#include "app/views/UiBuild.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ToggleGroup.h"

namespace app {
namespace {

constexpr int kOutfitsText = 100104;
constexpr int kRoomSetsText = 100105;
constexpr int kCoinsText = 100106;
// Tabs are 320 wide and placed 340 apart, which leaves 20 units between them; the three span 1000
// of the popup's 1080.
constexpr engine::Vec2 kTabSize{320, 116};
constexpr float kTabsY = -400;
// The tab strip reaches from -340 down to -460, so the lists begin 20 units below it. Moving
// kTabsY means moving this too.
constexpr float kListTop = -480;

// A tab: a pale card, the bright pill while it is on, and its word.
engine::Toggle* Tab(const std::string& name, engine::Node* parent, float x, int textNumber, bool on,
                    engine::ToggleGroup* group) {
    auto* rect = ui::Placed(name, parent, {0.5f, 0.5f}, {x, 0}, kTabSize);
    engine::Image* background = ui::Picture(rect, ui::Art("UI/Static/panel"));
    auto* mark = ui::Stretched("Checkmark", rect->GetNode());
    engine::Image* checked = ui::Decoration(mark, ui::Art("UI/Static/button"));
    // Created after the check mark, so the word is drawn on top of the bright pill.
    auto* words = ui::Spanned("Label", rect->GetNode(), {0, 0}, {1, 1}, {24, 12}, {-24, -8});
    engine::Text* label = ui::FittedLabel(words, 46, ui::kInk);
    label->SetText(TextManager::Instance()(textNumber, label));
    auto* toggle = rect->GetNode()->AddComponent<engine::Toggle>();
    toggle->targetGraphic = background;
    // The toggle shows this graphic only while it is on; the pale card underneath stays visible in
    // both states.
    toggle->graphic = checked;
    // Set silently, so building the page raises no change event, and before joining the group, so
    // the group meets the tab in its final state. Only one tab of a group should be passed as on.
    toggle->SetIsOnWithoutNotify(on);
    toggle->SetGroup(group);
    return toggle;
}

// On a panel of 1080 by 1920 the insets leave an area of 1030 by 1330.
engine::RectTransform* ListArea(const std::string& name, engine::Node* parent, bool shown) {
    // Clear of the bottom edge, which the safe-area shift can push off screen.
    auto* rect = ui::Spanned(name, parent, {0, 0}, {1, 1}, {25, 110}, {-25, kListTop});
    rect->GetNode()->SetActive(shown);
    return rect;
}

engine::ScrollRect* SuitList(const std::string& name, engine::Node* parent, bool shown) {
    // Two cards of 470 and a gap of 30 need 970 units, which fits the 1030 that ListArea leaves.
    return ui::ScrollGrid(ListArea(name, parent, shown), true, StoreViewBuilder::kSuitCard, {30, 30}, 2);
}

}  // namespace

StoreView* StoreViewBuilder::Build(engine::Node* overlays) {
    const ui::Popup popup = ui::MakePopup("StoreView", overlays, {1080, 1920});
    engine::Node* node = popup.root->GetNode();
    // An opaque page: nothing of the view below shows through, on any screen.
    auto* page = ui::Stretched("Page", node);
    ui::Picture(page, nullptr, ui::kPaper);
    // The page was added last and would cover the panel. Taking over the panel's sibling index
    // puts it just behind.
    page->GetNode()->SetSiblingIndex(popup.panel->GetNode()->GetSiblingIndex());
    engine::Node* panel = popup.panel->GetNode();
    panel->SetName("StorePanel");
    // The adjustment sits on the panel only, so the page, a child of the root, keeps covering the
    // whole popup when the panel shifts.
    panel->AddComponent<SafeAreaAdjust>();
    ui::Decoration(ui::Spanned("Frame", panel, {0, 0}, {1, 1}, {12, 12}, {-12, -12}), ui::Art("UI/Static/panel"));

    auto* store = node->AddComponent<StoreView>();
    auto* title = ui::Placed("TitleImage", panel, {0.5f, 1}, {0, -110}, {520, 150});
    // The name is a lookup key for the image, so its characters and spaces must stay exactly as
    // they are.
    store->TitleImage = ui::Decoration(title, ResourcesManager::Instance().LoadImage("shop按钮 拷贝 3"));
    auto* words = ui::Spanned("TitleText", title->GetNode(), {0, 0}, {1, 1}, {150, 20}, {-40, -14});
    store->TitleText = ui::FittedLabel(words, 64, engine::Color::White());

    store->balances = ui::Spanned("Balances", panel, {0, 1}, {1, 1}, {40, -320}, {-40, -210})->GetNode();

    auto* tabs = ui::Spanned("Tabs", panel, {0, 1}, {1, 1}, {0, kTabsY - 60}, {0, kTabsY + 60});
    auto* tabGroup = tabs->GetNode()->AddComponent<engine::ToggleGroup>();
    store->shopToggle = Tab("Shop", tabs->GetNode(), -340, kOutfitsText, true, tabGroup);
    store->roomToggle = Tab("roomToggle", tabs->GetNode(), 0, kRoomSetsText, false, tabGroup);
    store->goldToggle = Tab("OpenGold", tabs->GetNode(), 340, kCoinsText, false, tabGroup);
    // The shown flags must match the tabs' starting states above, or the page would open with a
    // list that does not belong to the lit tab.
    store->shopScroll = SuitList("shopScroll", panel, true);
    store->roomScroll = SuitList("roomScroll", panel, false);
    store->goldList = ListArea("goldList", panel, false)->GetNode();

    auto* close = ui::Placed("CloseButton", panel, {0, 1}, {90, -110}, {120, 120});
    store->CloseButton = ui::MakeButton(ui::Picture(close, ui::Art("UI/Static/back")));
    store->StoreViewAnimation = ui::PopupTween(popup.group, panel);
    // The close button shares the store's own tween, so the tween has to be created first.
    close->GetNode()->AddComponent<ReturnButton>()->doBack1 = store->StoreViewAnimation;
    return store;
}

}  // namespace app
