#include "root/views/StoreViewBuilder.h"

#include "app/views/ResourcesManager.h"
#include "app/views/ReturnButton.h"
#include "app/views/SafeAreaAdjust.h"
#include "app/views/UiBuild.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ToggleGroup.h"

namespace app {
namespace {

constexpr float kClosedScale = 0.85f;

engine::Toggle* Tab(const std::string& name, engine::Node* parent, float x, const std::string& icon, bool on,
                    engine::ToggleGroup* group) {
    auto* rect = ui::Placed(name, parent, {0.5f, 0.5f}, {x, 0}, {400, 133});
    engine::Image* background = ui::Picture(rect, ui::Art("UI/Static/button"), {0.93f, 0.9f, 0.95f, 1});
    auto* glow = ui::Stretched("Checkmark", rect->GetNode());
    engine::Image* checked = ui::Decoration(glow, ui::Art("UI/Static/button"));
    auto* iconRect = ui::Placed("Icon", rect->GetNode(), {0.5f, 0.5f}, {0, 4}, {104, 104});
    ui::Decoration(iconRect, ui::Art(icon))->preserveAspect = true;
    auto* toggle = rect->GetNode()->AddComponent<engine::Toggle>();
    toggle->targetGraphic = background;
    toggle->graphic = checked;
    toggle->SetIsOnWithoutNotify(on);
    toggle->SetGroup(group);
    return toggle;
}

engine::ScrollRect* SuitList(const std::string& name, engine::Node* parent, bool shown) {
    auto* rect = ui::Spanned(name, parent, {0, 0}, {1, 1}, {60, 90}, {-60, -400});
    engine::ScrollRect* list = ui::ScrollGrid(rect, true, {420, 520}, {30, 30}, 2);
    rect->GetNode()->SetActive(shown);
    return list;
}

}  // namespace

StoreView* StoreViewBuilder::Build(engine::Node* overlays) {
    auto* root = ui::Stretched("StoreView", overlays);
    engine::Node* node = root->GetNode();
    auto* group = node->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    group->interactable = false;
    ui::Picture(ui::Stretched("Dim", node), nullptr, {0.25f, 0.12f, 0.2f, 0.45f});

    auto* panel = ui::Placed("StorePanel", node, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    panel->GetNode()->AddComponent<SafeAreaAdjust>();
    panel->GetNode()->SetLocalScale({kClosedScale, kClosedScale, 1});
    auto* frame = ui::Spanned("Frame", panel->GetNode(), {0, 0}, {1, 1}, {30, 120}, {-30, -130});
    ui::Picture(frame, ui::Art("UI/Static/panel"));

    auto* store = node->AddComponent<StoreView>();
    auto* title = ui::Placed("TitleImage", frame->GetNode(), {0.5f, 1}, {0, -20}, {588, 196});
    store->TitleImage = ui::Decoration(title, ResourcesManager::Instance().LoadImage("shop按钮 拷贝 3"));

    auto* tabs = ui::Spanned("Tabs", frame->GetNode(), {0, 1}, {1, 1}, {0, -330}, {0, -170});
    auto* tabGroup = tabs->GetNode()->AddComponent<engine::ToggleGroup>();
    store->shopToggle = Tab("Shop", tabs->GetNode(), -220, "SoureImage/store_dressup_thumb/1201thumb", true, tabGroup);
    store->roomToggle = Tab("roomToggle", tabs->GetNode(), 220, "SoureImage/store_room_thumb/3201thumb", false, tabGroup);
    store->shopScroll = SuitList("shopScroll", frame->GetNode(), true);
    store->roomScroll = SuitList("roomScroll", frame->GetNode(), false);

    auto* close = ui::Placed("CloseButton", frame->GetNode(), {0, 1}, {70, -60}, {110, 110});
    store->CloseButton = ui::MakeButton(ui::Picture(close, ui::Art("UI/Static/back")));
    store->StoreViewAnimation = ui::PopupTween(group, panel->GetNode());
    close->GetNode()->AddComponent<ReturnButton>()->doBack1 = store->StoreViewAnimation;
    return store;
}

}  // namespace app
