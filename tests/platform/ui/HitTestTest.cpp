/*
 * Checks which nodes a ray at a screen point meets, and in what order. NamesUnder() runs a frame
 * first, so freshly built nodes are laid out, then lists the hits by name from the topmost down.
 * Images are mostly stacked over the screen centre, so a name missing from the list was passed
 * over by a rule and not by its position.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTestScene.h"

using namespace engine;
using engine::testing::UiTestScene;

namespace {

// Screen 540 x 960 with canvases of 1080 x 1920 units: the screen centre is canvas (0, 0).
class HitTestTest : public ::testing::Test {
protected:
    static constexpr Vec2 kCentre{270, 480};

    std::vector<std::string> NamesUnder(Vec2 screen) {
        scene.Step();
        std::vector<std::string> names;
        for (const auto& hit : EventSystem::Current()->RaycastAll(screen)) names.push_back(hit.node->Name());
        return names;
    }

    UiTestScene scene{540, 960};
};

TEST_F(HitTestTest, TopmostFirstByCanvasOrderThenHierarchy) {
    Canvas* low = scene.CreateCanvas("Low", 5);
    Canvas* high = scene.CreateCanvas("High", 10);
    UiTestScene::CreateImage("HighBack", high->GetNode(), {400, 400});
    UiTestScene::CreateImage("HighFront", high->GetNode(), {400, 400});
    Image* lowBack = UiTestScene::CreateImage("LowBack", low->GetNode(), {400, 400});
    UiTestScene::CreateImage("LowChild", lowBack->GetNode(), {100, 100});
    // Canvas x 400 is screen x 470, and the image reaches only 25 pixels to either side, so it
    // misses the centre.
    UiTestScene::CreateImage("Elsewhere", low->GetNode(), {100, 100}, {400, 0});

    // Canvas order decides first, 10 before 5. Within a canvas, later siblings cover earlier ones
    // and children cover their parents.
    EXPECT_EQ(NamesUnder(kCentre), (std::vector<std::string>{"HighFront", "HighBack", "LowChild", "LowBack"}));

    // A camera canvas sorts below every overlay, whatever its order.
    Camera* camera = UiTestScene::CreateCamera();
    Canvas* world = scene.CreateCanvas("World", 100, camera);
    UiTestScene::CreateImage("WorldPanel", world->GetNode(), {400, 400});
    EXPECT_EQ(NamesUnder(kCentre).back(), "WorldPanel");
}

TEST_F(HitTestTest, BlockingRulesLetTheRayThrough) {
    Canvas* canvas = scene.CreateCanvas("Canvas", 0);
    UiTestScene::CreateImage("Back", canvas->GetNode(), {600, 600});
    Image* noTarget = UiTestScene::CreateImage("NoTarget", canvas->GetNode(), {400, 400});
    noTarget->raycastTarget = false;
    Image* grouped = UiTestScene::CreateImage("Grouped", canvas->GetNode(), {400, 400});
    // Holds for the whole subtree, which is why GroupedChild lets the ray through as well.
    grouped->GetNode()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    UiTestScene::CreateImage("GroupedChild", grouped->GetNode(), {100, 100});
    Image* hiddenParent = UiTestScene::CreateImage("HiddenParent", canvas->GetNode(), {400, 400});
    UiTestScene::CreateImage("UnderHidden", hiddenParent->GetNode(), {100, 100});
    // Takes UnderHidden out along with its parent.
    hiddenParent->GetNode()->SetActive(false);
    Image* disabled = UiTestScene::CreateImage("Disabled", canvas->GetNode(), {400, 400});
    disabled->SetEnabled(false);

    EXPECT_EQ(NamesUnder(kCentre), (std::vector<std::string>{"Back"}));

    // A group that ignores its parents blocks again.
    auto* inner = grouped->GetNode()->Find("GroupedChild")->AddComponent<CanvasGroup>();
    // Cuts the child off from the group on Grouped, and its own group blocks by default. Grouped
    // itself still lets the ray through.
    inner->ignoreParentGroups = true;
    EXPECT_EQ(NamesUnder(kCentre), (std::vector<std::string>{"GroupedChild", "Back"}));
}

TEST_F(HitTestTest, ScrollViewClipsItsContent) {
    Canvas* canvas = scene.CreateCanvas("Canvas", 0);
    auto* view = UiTestScene::CreateImage("View", canvas->GetNode(), {400, 400});
    auto* scroll = view->GetNode()->AddComponent<ScrollRect>();
    auto* content = RectTransform::CreateNode("Content", view->GetNode());
    content->SetSizeDelta({400, 1200});
    scroll->content = content;
    UiTestScene::CreateImage("Inside", content->GetNode(), {100, 100});
    // Lies within the 1200-unit content, which spans -600 to 600, so only the view's clipping can
    // keep it from the ray.
    UiTestScene::CreateImage("Outside", content->GetNode(), {100, 100}, {0, 400});
    scene.Step();
    // Canvas (0, 400) is screen (270, 680): above the 400-unit view.
    EXPECT_EQ(NamesUnder({270, 680}), (std::vector<std::string>{}));
    // Content is absent because it carries no graphic; View is hit through its own image.
    EXPECT_EQ(NamesUnder(kCentre), (std::vector<std::string>{"Inside", "View"}));
}

}  // namespace
