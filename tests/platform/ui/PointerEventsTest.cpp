/*
 * Drives taps, drags and scrolls through a headless scene and checks which handlers answer. The
 * fixture logs what one node receives, so its tests compare whole event sequences, while the
 * button and scroll tests build their own scenes and count clicks. Input goes in as screen pixels,
 * but sizes are canvas units: a 540-pixel screen on a canvas 1080 wide makes one pixel two units.
 * The expected positions below rest on that ratio.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTestScene.h"

using namespace engine;
using engine::testing::UiTestScene;

namespace {

// Writes down every pointer event it receives.
class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                 public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Must be set before the first event arrives, since the handlers write through it unchecked.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { log->push_back("begin"); }
    void OnDrag(PointerEventData&) override {
        // Consecutive drags collapse into one entry, so the expected log doesn't depend on how
        // many frames a drag takes.
        if (log->empty() || log->back() != "drag") log->push_back("drag");
    }
    void OnEndDrag(PointerEventData& e) override {
        log->push_back("end");
        // Rebuilt on each drop by raycasting at the release point, so it holds the names from the
        // last drop only.
        under = {};
        for (const auto& hit : EventSystem::Current()->RaycastAll(e.position)) under.push_back(hit.node->Name());
    }
    std::vector<std::string> under;
};

// Piece covers screen x 220 to 320 and y 430 to 530, with Label on top of its middle. Target lies
// lower: its centre is 600 units down, or 300 pixels, at y 180. Only Piece carries a Recorder, so
// whatever the log shows for a hit on Label came up from the child.
class PointerEventsTest : public ::testing::Test {
protected:
    PointerEventsTest() {
        canvas = scene.CreateCanvas("Canvas", 0);
        UiTestScene::CreateImage("Target", canvas->GetNode(), {1080, 200}, {0, -600});
        Image* piece = UiTestScene::CreateImage("Piece", canvas->GetNode(), {200, 200});
        recorder = piece->GetNode()->AddComponent<Recorder>();
        recorder->log = &log;
        UiTestScene::CreateImage("Label", piece->GetNode(), {100, 50});
    }

    // Declared first so that the app is installed before the constructor body creates nodes in it.
    UiTestScene scene{540, 960};
    Canvas* canvas = nullptr;
    Recorder* recorder = nullptr;
    std::vector<std::string> log;
};

TEST_F(PointerEventsTest, TapOnAChildClicksTheHandlerAbove) {
    scene.Click({270, 480});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(PointerEventsTest, DragSuppressesTheClickAndSeesWhatIsUnderTheDrop) {
    // Five steps of 60 pixels. The recorder doesn't move Piece, so at the drop (270, 180) only
    // Target is hit. The log also fixes the order at release: up comes before end, and no click
    // follows.
    scene.Drag({270, 480}, {270, 180});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
    EXPECT_EQ(recorder->under, (std::vector<std::string>{"Target"}));
}

TEST_F(PointerEventsTest, SmallMovesStayAClick) {
    scene.Press({270, 480});
    // 4 right and 3 up is 5 pixels of travel, which has to stay within the drag threshold. The
    // 20-pixel steps of the scroll test have to pass it.
    scene.MoveTo({274, 483});
    scene.Release({274, 483});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST(ButtonTest, ClicksOnlyWhileInteractable) {
    UiTestScene scene(540, 960);
    Canvas* canvas = scene.CreateCanvas("Canvas", 0);
    Image* image = UiTestScene::CreateImage("Button", canvas->GetNode(), {300, 100});
    auto* button = image->GetNode()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Connect([&] { ++clicks; });
    scene.Click({270, 480});
    // Pressed on the button but released outside it (it covers x 195 to 345, y 455 to 505), so
    // this doesn't count as a click.
    scene.Press({270, 480});
    scene.Release({20, 20});
    button->interactable = false;
    scene.Click({270, 480});
    button->interactable = true;
    // The button itself is interactable again here; the group on its parent canvas is what blocks
    // the click. Of the four attempts only the first counts.
    canvas->GetNode()->AddComponent<CanvasGroup>()->interactable = false;
    scene.Click({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST(ScrollRectTest, DraggingAButtonScrollsWithoutClickingAndNormalisedPositionFollows) {
    UiTestScene scene(540, 960);
    Canvas* canvas = scene.CreateCanvas("Canvas", 0);
    Image* view = UiTestScene::CreateImage("View", canvas->GetNode(), {600, 600});
    auto* scroll = view->GetNode()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Clamping and no inertia keep the content exactly where the drag left it, so the positions
    // below can be computed.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    auto* content = RectTransform::CreateNode("Content", view->GetNode());
    // Content hangs from the top edge of the view and is as wide as the view. It is 1800 tall in a
    // view of 600, which leaves 1200 units of scroll range, the divisor in the expected values.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1800});
    content->SetAnchoredPosition({});
    scroll->content = content;
    Image* item = UiTestScene::CreateImage("Item", content->GetNode(), {300, 100});
    item->GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    item->GetRectTransform()->SetAnchoredPosition({0, -150});
    int clicks = 0;
    item->GetNode()->AddComponent<Button>()->onClick.Connect([&] { ++clicks; });
    std::vector<Vec2> changes;
    scroll->onValueChanged.Connect([&](Vec2 v) { changes.push_back(v); });
    // Lets a frame run before the first reading; position 1 is the top, 0 the bottom.
    scene.Step();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);

    // The item's centre is canvas (0, 150): screen (270, 555). The drag starts where it passes
    // the threshold (the first 20-pixel step); the other 80 pixels are 160 canvas units.
    scene.Click({270, 555});
    EXPECT_EQ(clicks, 1);
    scene.Drag({270, 555}, {270, 655});
    // Still one: the drag began on the button, but the scroll took it over and the release didn't
    // click.
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 160.0f / 1200, 1e-4f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 1 - 160.0f / 1200, 1e-4f);

    // Dragging far past the end stops at the end (clamped).
    scene.Drag({270, 340}, {270, 950}, 10);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);

    // At the top the content's pivot sits on the view's upper edge, 300 above its centre. Halfway
    // down adds half of the 1200 range: 300 + 600 = 900.
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->GetNode()->LocalPosition().y, 300, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->GetNode()->LocalPosition().y, 900, 1e-3f);
}

}  // namespace
