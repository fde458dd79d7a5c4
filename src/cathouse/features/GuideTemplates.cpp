#include "cathouse/features/GuideTemplates.h"

#include "app/views/UiBuild.h"
#include "cathouse/features/Guide.h"
#include "cathouse/features/PanelPieces.h"
#include "cathouse/features/PanelShells.h"
#include "cathouse/features/UI2DanchoredPosition.h"
#include "platform/io/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CutoutImage.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;
using PanelPieces::Sprite;
using PanelPieces::Words;

// A warm dark veil, so the highlighted control reads as lit rather than cut out.
constexpr engine::Color kVeil = engine::Color::Hex(0x24160F, 0.72f);

engine::Node* BuildGuide(engine::Node* parent) {
    auto* rect = ui::Stretched("Guide", parent);
    engine::Node* node = rect->GetNode();
    auto* canvas = node->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    // Over every dialog but the welcome-back one, which a returning player meets first.
    canvas->sortingOrder = ShellSortingOrder(PUX_PanelType::Offline) - 1;
    auto* veil = node->AddComponent<engine::CutoutImage>();
    veil->color = kVeil;
    veil->softEdge = 16;

    // A soft ring under the player's finger while it is down.
    auto* touch = ui::Box("touch", node, {150, 150});
    ui::Decoration(touch, Sprite("guidetouch"))->SetEnabled(false);
    touch->GetNode()->AddComponent<UI2DanchoredPosition>();

    auto* dialog = ui::Box("dialogBg", node, {900, 300});
    ui::Decoration(dialog, Sprite("guidedialog"));
    Words(ui::Spanned("des", dialog->GetNode(), {0, 0}, {1, 1}, {150, 40}, {-50, -40}), 46,
          engine::TextAnchor::MiddleLeft);

    // The fingertip is the finger's pivot, so placing the finger puts the tip on the control.
    auto* finger = ui::Box("finger", node, {170, 190});
    finger->SetPivot({0.2f, 0.08f});
    ui::Decoration(finger, Sprite("guidefinger"));
    finger->GetNode()->SetActive(false);

    // Bottom right, in the gap between the trash can and the bottom buttons, clear of every label.
    auto* jump = ui::Placed("jump", node, {1, 0}, {-140, 228}, {220, 84});
    ui::MakeButton(ui::Picture(jump, Sprite("guideskip")));
    Words(ui::Spanned("Text", jump->GetNode(), {0, 0}, {1, 1}, {16, 6}, {-16, -6}), 38, PUX_Look::kCream);
    jump->GetNode()->SetActive(false);

    node->AddComponent<Guide>();
    return node;
}

}  // namespace

void RegisterGuideTemplates() { engine::Templates::Register("Prefabs/Other/Guide", BuildGuide); }

}  // namespace PUX_Cat
