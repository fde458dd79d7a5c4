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

std::shared_ptr<engine::Sprite> Art(const char* name) { return PUX_AssetManager::Instance().Sprite(name); }

engine::Text* Caption(engine::RectTransform* rect, int size) {
    engine::Text* text = ui::Label(rect, "", size, PUX_Look::kInk);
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

engine::Node* BuildStorePanel(engine::Node* parent) {
    auto* panel = PopPanelBuilder::Build<PUX_StorePanel>(parent, "StorePanel", PUX_PanelType::Store, 2006, 20, {960, 1400});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    auto* view = ui::Spanned("commodityView", card, {0, 0}, {1, 1}, {20, 30}, {-20, -110});
    auto* viewport = ui::Stretched("Viewport", view->GetNode());
    engine::ScrollRect* scroll = ui::ScrollGrid(viewport, true, {280, 400}, {20, 20}, 3);
    panel->content = scroll->content;
    return panel->GetNode();
}

}  // namespace

void RegisterStoreTemplates() {
    engine::Templates::Register("Prefabs/Other/StoreCubeItem", BuildRow);
    engine::Templates::Register("Prefabs/Panel/StorePanel", BuildStorePanel);
}

}  // namespace PUX_Cat
