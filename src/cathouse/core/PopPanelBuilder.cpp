/*
 * Assembles the node tree that PopPanel works on. Frame creates the layer, card, title and close
 * button before Build adds the panel component, because the panel looks up "BG" as it wakes. Line
 * and WideButton then add content to the card, with empty labels for the caller to fill.
 */
#include "cathouse/core/PopPanelBuilder.h"

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PanelController.h"
#include "platform/ui/Canvas.h"

namespace PUX_Cat {

namespace ui = app::ui;

engine::Node* PopPanelBuilder::Frame(engine::Node* parent, const std::string& name, int sort, engine::Vec2 size) {
    auto* layer = ui::Stretched(name, parent);
    engine::Node* node = layer->GetNode();
    auto* canvas = node->AddComponent<engine::Canvas>();
    // Gives the layer its own place in the drawing order; the mask later takes this order minus
    // one, so a dialog at 20 dims from 19.
    canvas->overrideSorting = true;
    canvas->sortingOrder = sort;

    auto* card = ui::Placed("BG", node, {0.5f, 0.5f}, {0, 0}, size);
    ui::Picture(card, ui::Art("UI/Static/panel"), PUX_Look::kCream);

    // The ribbon follows the card's width: a 900 wide card gets 900 x 0.72 = 648.
    auto* ribbon = ui::Placed("titleImg", card->GetNode(), {0.5f, 1}, {0, -20}, {size.x * 0.72f, 130});
    ui::Decoration(ribbon, ui::Art("UI/Static/button"), PUX_Look::kHoney);
    auto* titleText = ui::Stretched("Text", ribbon->GetNode());
    ui::Label(titleText, "", 56, PUX_Look::kInk)->raycastTarget = false;

    auto* close = ui::Placed("Close", card->GetNode(), {1, 1}, {-30, -30}, {110, 110});
    engine::Button* button = ui::MakeButton(ui::Picture(close, ui::Art("UI/Static/button"), PUX_Look::kRose));
    auto* cross = ui::Stretched("Text", close->GetNode());
    // The label covers the button, so it must not catch the taps meant for it.
    ui::Label(cross, "X", 56, engine::Color::White())->raycastTarget = false;
    button->onClick.Connect([] {
        // Closes whatever panel is on top of the stack, and does nothing once OnClose is set.
        if (!PUX_DataManager::OnClose) PanelController::Instance().BackFunction();
    });
    return node;
}

engine::RectTransform* PopPanelBuilder::Card(engine::Node* panelNode) {
    // Needs a node made by Frame: the "BG" lookup is used without a null check.
    return panelNode->FindChild("BG")->GetComponent<engine::RectTransform>();
}

engine::Text* PopPanelBuilder::Line(engine::Node* card, const std::string& name, float y, int fontSize) {
    auto* rect = ui::Placed(name, card, {0.5f, 0.5f}, {0, y}, {780, 110});
    engine::Text* text = ui::Label(rect, "", fontSize, PUX_Look::kInk);
    text->raycastTarget = false;
    return text;
}

engine::Node* PopPanelBuilder::WideButton(engine::Node* card, const std::string& name, float y, engine::Color color) {
    // On the default 900 wide card this leaves (900 - 520) / 2 = 190 on each side.
    auto* rect = ui::Placed(name, card, {0.5f, 0.5f}, {0, y}, {520, 140});
    ui::MakeButton(ui::Picture(rect, ui::Art("UI/Static/button"), color));
    auto* label = ui::Stretched("Text", rect->GetNode());
    ui::Label(label, "", 50, PUX_Look::kInk)->raycastTarget = false;
    return rect->GetNode();
}

}  // namespace PUX_Cat
