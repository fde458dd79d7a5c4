/*
 * Builds the node trees that PUX_FrontCanvas animates, and the canvas itself. Registration only
 * stores builder functions under their template paths; a tree is made when a template is
 * instantiated, and it starts inactive until it is played. Node names are a contract with the
 * canvas code, which finds the toast's label and idle fly objects by name. Registration must
 * therefore come before the first toast or flight.
 */
#include "cathouse/core/PUX_FrontCanvasTemplates.h"

#include <cmath>
#include <numbers>

#include "app/views/UiBuild.h"
#include "cathouse/core/CollectCoin.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_FrontCanvas.h"
#include "cathouse/core/PUX_Look.h"
#include "platform/io/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;

engine::Node* BuildTip(engine::Node* parent) {
    auto* rect = ui::Box("Tips", parent, {860, 124});
    ui::Decoration(rect, PUX_AssetManager::Instance().Sprite("tip"));
    auto* group = rect->GetNode()->AddComponent<engine::CanvasGroup>();
    // A toast lies above the panels, so it must let taps through to the buttons beneath it.
    group->blocksRaycasts = false;
    group->interactable = false;
    // ShowTips finds this label by the name "Text"; under another name the toast would appear
    // without its message.
    engine::Text* text = ui::FittedLabel(ui::Spanned("Text", rect->GetNode(), {0, 0}, {1, 1}, {40, 10}, {-40, -10}), 40,
                                         PUX_Look::kCream);
    text->font = PUX_Look::LanguageFont();
    text->raycastTarget = false;
    rect->GetNode()->SetActive(false);
    return rect->GetNode();
}

// Pieces on two rings around the centre, so they burst from one point and gather before flying.
engine::Node* BuildFly(engine::Node* parent, const char* name, int pieces, float size) {
    auto* rect = ui::Box(name, parent, {10, 10});
    for (int i = 0; i < pieces; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(pieces);
        // Even pieces sit on the outer ring and odd ones on the inner. With ten pieces, piece 0 is
        // at 0 degrees and radius 130, piece 1 at 36 degrees and radius 80.
        const float radius = i % 2 == 0 ? 130.0f : 80.0f;
        // No picture is set here, since Fly passes the one to show with each flight.
        ui::Decoration(ui::Box("Item" + std::to_string(i), rect->GetNode(), {size, size},
                               {std::cos(angle) * radius, std::sin(angle) * radius}),
                       nullptr);
    }
    rect->GetNode()->AddComponent<CollectCoin>();
    rect->GetNode()->SetActive(false);
    return rect->GetNode();
}

}  // namespace

void RegisterFrontCanvasTemplates() {
    engine::Templates::Register("Prefabs/Other/Tips", BuildTip);
    // The name handed to BuildFly must equal the last part of the path, because Fly compares the
    // two when it looks for an idle object to reuse.
    engine::Templates::Register("Prefabs/Effects/currencyAnim",
                                [](engine::Node* parent) { return BuildFly(parent, "currencyAnim", 10, 84); });
    engine::Templates::Register("Prefabs/Effects/energyAnim",
                                [](engine::Node* parent) { return BuildFly(parent, "energyAnim", 6, 84); });
}

engine::Node* BuildFrontCanvas(float matchWidthOrHeight) {
    engine::Node* node = engine::Node::Create("FrontCanvas");
    node->AddComponent<engine::RectTransform>();
    auto* canvas = node->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 500;
    node->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = matchWidthOrHeight;
    // This component's Awake publishes it as PUX_FrontCanvas::_instance.
    node->AddComponent<PUX_FrontCanvas>();
    return node;
}

}  // namespace PUX_Cat
