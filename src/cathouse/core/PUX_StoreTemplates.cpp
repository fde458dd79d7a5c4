#include "cathouse/core/PUX_StoreTemplates.h"

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_StorePanel.h"
#include "cathouse/core/PopPanelBuilder.h"
#include "platform/io/Templates.h"
#include "platform/ui/ScrollRect.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;

constexpr engine::Vec2 kCard{960, 1500};
constexpr engine::Vec2 kPrivilegeRow{880, 200};
// Where the tab views start below the card's top edge, under the tabs.
constexpr float kViewsTop = 290;

std::shared_ptr<engine::Sprite> Art(const char* name) { return PUX_AssetManager::Instance().Sprite(name); }

engine::Text* Caption(engine::RectTransform* rect, int size) {
    engine::Text* text = ui::Label(rect, "", size, PUX_Look::kInk);
    text->raycastTarget = false;
    return text;
}

// A label that shrinks to fit its box and lets taps through.
engine::Text* Fitted(engine::RectTransform* rect, int size, engine::TextAnchor alignment, engine::Color colour = PUX_Look::kInk) {
    engine::Text* text = ui::FittedLabel(rect, size, colour, alignment);
    text->raycastTarget = false;
    return text;
}

engine::Node* BuildRow(engine::Node* parent) {
    auto* row = ui::Placed("StoreCubeItem", parent, {0.5f, 0.5f}, {0, 0}, {280, 400});
    engine::Node* node = row->GetNode();
    ui::Decoration(row, Art("cell"));
    Caption(ui::Placed("LvText", node, {0.5f, 1}, {0, -36}, {240, 50}), 34);
    auto* cube = ui::Placed("Cube", node, {0.5f, 1}, {0, -142}, {160, 160});
    ui::Decoration(cube, nullptr);
    Caption(ui::Placed("cubeName", cube->GetNode(), {0.5f, 0}, {0, -24}, {270, 44}), 28);
    auto* mask = ui::Placed("mask", cube->GetNode(), {0.5f, 0.5f}, {0, 0}, {110, 100});
    ui::Decoration(mask, Art("lock"));
    mask->GetNode()->SetActive(false);

    auto* buy = ui::Placed("BuyButton", node, {0.5f, 0}, {0, 60}, {250, 92});
    ui::MakeButton(ui::Picture(buy, Art("storeLock")));
    auto* icon = ui::Placed("icon", buy->GetNode(), {0, 0.5f}, {38, 4}, {56, 56});
    ui::Decoration(icon, Art("coin"));
    Caption(ui::Spanned("price", buy->GetNode(), {0, 0}, {1, 1}, {66, 0}, {-6, 0}), 30);
    auto* unlock = ui::Placed("unLock", buy->GetNode(), {0.5f, 0.5f}, {0, 0}, {90, 82});
    ui::Decoration(unlock, Art("lock"));
    unlock->GetNode()->SetActive(false);

    auto* discount = ui::Placed("discount", node, {1, 1}, {-44, -40}, {96, 96});
    ui::Decoration(discount, Art("badge"));
    Caption(ui::Stretched("Text", discount->GetNode()), 22);
    discount->GetNode()->SetActive(false);
    return node;
}

// A privilege level: the track's picture with the effect on it, the level and what it does, and
// the buy button with the coin price, or a word and a lock while it cannot be bought.
engine::Node* BuildPrivilegeRow(engine::Node* parent) {
    auto* row = ui::Box("privilegeItem", parent, kPrivilegeRow);
    ui::Decoration(row, ui::Art("UI/Static/panel"), engine::Color::White());
    engine::Node* node = row->GetNode();

    auto* icon = ui::Placed("icon", node, {0, 0.5f}, {100, 0}, {164, 164});
    ui::Decoration(icon, nullptr);
    Fitted(ui::Spanned("Text", icon->GetNode(), {0, 0}, {1, 0}, {14, 10}, {-14, 52}), 34, engine::TextAnchor::MiddleCenter);

    constexpr float kLeft = 200, kRight = 310;
    auto* level = ui::Spanned("lv", node, {0, 0.5f}, {1, 0.5f}, {kLeft, 8}, {-kRight, 80});
    Fitted(level, 44, engine::TextAnchor::MiddleLeft);
    auto* des = ui::Spanned("des", level->GetNode(), {0, 0}, {1, 0}, {0, -76}, {0, -8});
    Fitted(des, 32, engine::TextAnchor::MiddleLeft, app::ui::kDim);

    auto* buy = ui::Placed("BuyButton", node, {1, 0.5f}, {-150, 0}, {260, 100});
    ui::MakeButton(ui::Picture(buy, Art("storeLock")));
    engine::Node* button = buy->GetNode();
    auto* coin = ui::Placed("icon", button, {0, 0.5f}, {50, 4}, {82.2f, 89.7f});
    ui::Decoration(coin, Art("coin"));
    Fitted(ui::Spanned("price", button, {0, 0}, {1, 1}, {92, 6}, {-12, 0}), 38, engine::TextAnchor::MiddleCenter);
    // Starts right of the lock so a locked row's word never runs under it.
    auto* status = ui::Spanned("cantOrAlreayTxt", button, {0, 0}, {1, 1}, {62, 6}, {-16, 0});
    Fitted(status, 36, engine::TextAnchor::MiddleCenter)->GetNode()->SetActive(false);
    auto* lock = ui::Placed("unLock", button, {0, 0.5f}, {36, 4}, {46, 43});
    ui::Decoration(lock, Art("lock"));
    lock->GetNode()->SetActive(false);
    return node;
}

// A tab: its word, the greyed cover shown while it is not selected, and its red dot.
engine::Button* BuildTab(engine::Node* card, const char* name, float x) {
    auto* tab = ui::Placed(name, card, {0.5f, 1}, {x, -215}, {420, 114});
    engine::Button* button = ui::MakeButton(ui::Picture(tab, Art("tab")));
    Fitted(ui::Spanned("selectText", tab->GetNode(), {0, 0}, {1, 1}, {20, 6}, {-20, 0}), 46, engine::TextAnchor::MiddleCenter);
    auto* cover = ui::Stretched("unselect", tab->GetNode());
    ui::Decoration(cover, Art("tab"), engine::Color{0.82f, 0.78f, 0.76f, 1});
    Fitted(ui::Spanned("unselectText", cover->GetNode(), {0, 0}, {1, 1}, {20, 6}, {-20, 0}), 46, engine::TextAnchor::MiddleCenter);
    auto* red = ui::Placed("red", tab->GetNode(), {1, 1}, {-16, -14}, {48, 48});
    ui::Decoration(red, Art("red"));
    red->GetNode()->SetActive(false);
    return button;
}

// A tab's view: its scroll area "Viewport" with the rows under "Viewport/Content".
engine::ScrollRect* BuildView(engine::Node* card, const char* name, engine::Vec2 cell, engine::Vec2 spacing, int columns) {
    auto* view = ui::Spanned(name, card, {0, 0}, {1, 1}, {20, 64}, {-20, -kViewsTop});
    return ui::ScrollGrid(ui::Stretched("Viewport", view->GetNode()), true, cell, spacing, columns);
}

engine::Node* BuildStorePanel(engine::Node* parent) {
    auto* panel = PopPanelBuilder::Build<PUX_StorePanel>(parent, "StorePanel", PUX_PanelType::Store, 2006, 20, kCard);
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    panel->commodityButton = BuildTab(card, "commodityButton", -220);
    panel->privilegeButton = BuildTab(card, "privilegeButton", 220);

    // A line of cats is 430 high, the step the grid is scrolled by to show a given cat.
    engine::ScrollRect* grid = BuildView(card, "commodityView", {280, 400}, {20, 30}, 3);
    panel->commodityScroll = grid;
    panel->content = grid->content;
    engine::ScrollRect* list = BuildView(card, "privilegeView", kPrivilegeRow, {0, 16}, 1);
    panel->privilegeScroll = list;
    panel->privilegeContent = list->content;
    panel->commodityView = card->FindChild("commodityView");
    panel->privilegeView = card->FindChild("privilegeView");
    // The cat tab shows first.
    panel->privilegeView->SetActive(false);
    panel->privilegeButton->GetComponent<engine::Image>()->SetAlpha(0);
    panel->commodityButton->GetNode()->FindChild("unselect")->SetActive(false);
    return panel->GetNode();
}

}  // namespace

void RegisterStoreTemplates() {
    engine::Templates::Register("Prefabs/Other/StoreCubeItem", BuildRow);
    engine::Templates::Register("Prefabs/Other/privilegeItem", BuildPrivilegeRow);
    engine::Templates::Register("Prefabs/Panel/StorePanel", BuildStorePanel);
}

}  // namespace PUX_Cat
