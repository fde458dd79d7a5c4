#include "dressup/wardrobe/ColorPanelBuilder.h"

#include "app/views/UiBuild.h"
#include "dressup/wardrobe/ColorManager.h"
#include "dressup/wardrobe/InitColor.h"
#include "dressup/wardrobe/MyColor.h"

namespace dressup {
namespace {

namespace ui = app::ui;

constexpr float kWidth = 204;
constexpr float kLeft = 16;
// Room left at the top for the back button, and at the bottom for the wardrobe panel's toggle,
// clear and reset buttons.
constexpr float kTopInset = 330;
constexpr float kBottomInset = 130;
constexpr engine::Vec2 kSwatch{80, 80};
// Far enough left that the panel's shadow leaves the screen too.
constexpr float kHiddenShift = kWidth + kLeft + 40;

}  // namespace

void ColorPanelBuilder::Build(engine::Node* view, float wardrobeTop) {
    auto* panel = ui::Spanned("ColorPanel", view, {0, wardrobeTop}, {0, 1}, {kLeft, kBottomInset}, {kLeft + kWidth, -kTopInset});
    ui::Picture(panel, ui::Art("UI/Dress/color_panel"));
    auto* area = ui::Spanned("Colors", panel->GetNode(), {0, 0}, {1, 1}, {14, 18}, {-14, -18});
    engine::ScrollRect* scroll = ui::ScrollGrid(area, true, kSwatch, {12, 12}, 2);
    engine::Node* swatches = scroll->content->GetNode();
    swatches->AddComponent<MyColor>()->sprite = ui::Art("UI/Dress/swatch_default");
    swatches->AddComponent<InitColor>();

    auto* colors = panel->GetNode()->AddComponent<ColorManager>();
    colors->colorPanel = panel;
    colors->shownX = panel->AnchoredPosition().x;
    colors->hiddenX = colors->shownX - kHiddenShift;
}

}  // namespace dressup
