/*
 * Builds a small scene for each table row, runs ScreenProblems::Find over it and compares the
 * report with the words the row expects. A row either expects silence or exactly one problem, so a
 * single defect must not be reported twice or set off a second check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/TestBanner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"
#include "support/ScreenProblems.h"

namespace {

using engine::Vec2;

// The look tests' screen check on a canvas of one label and one button (a 1080 x 1920 canvas on
// a 540 x 960 screen), each case breaking one thing a player would see.
TEST(ScreenProblemsTest, NamesEachThingAPlayerWouldCallBroken) {
    struct Case {
        const char* name;
        std::string text;
        Vec2 labelAt, buttonAt;
        bool banner;
        const char* found;  // null: nothing is wrong
    };
    // Positions count from the canvas centre, so the right edge is at 540 and the top at 960. The
    // button at 500 is 200 wide and spans 400 to 600, so it is cut. The label at 880 is 80 high
    // and reaches only 920, so the banner is its sole problem. The label at 3000 has no text
    // either, yet goes unreported because nobody can see it.
    const Case cases[] = {
        {"fine", "Play", {0, 0}, {0, -300}, false, nullptr},
        {"empty label", " ", {0, 0}, {0, -300}, false, "shows no text"},
        {"a character no font draws", "Play \xee\x80\x80", {0, 0}, {0, -300}, false, "with a box"},
        {"button past the right edge", "Play", {0, 0}, {500, -300}, false, "cut by the edge"},
        {"label past the top", "Play", {0, 950}, {0, -300}, false, "cut by the edge"},
        {"a label wholly off the screen is not seen", "", {3000, 0}, {0, -300}, false, nullptr},
        {"label under the banner", "Play", {0, 880}, {0, -300}, true, "under the banner"},
        {"clear of the banner", "Play", {0, 0}, {0, -300}, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene lives for one row only, so each row starts with a canvas of its own.
        engine::testing::UiTestScene scene{540, 960};
        engine::Canvas* canvas = scene.CreateCanvas("Canvas", 0);
        auto* label = engine::RectTransform::CreateNode("Label", canvas->GetNode());
        label->SetSizeDelta({300, 80});
        label->SetAnchoredPosition(c.labelAt);
        auto* text = label->GetNode()->AddComponent<engine::Text>();
        text->fontSize = 40;
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->SetText(c.text);
        engine::Node* button =
            engine::testing::UiTestScene::CreateImage("Button", canvas->GetNode(), {200, 100}, c.buttonAt)->GetNode();
        button->AddComponent<engine::Button>();
        if (c.banner) engine::TestBanner::Create(engine::BannerPosition::Top);
        // The check reads the scene as it stands after these frames, so the text and the banner
        // have to be in place before them.
        scene.Step(2);

        const std::vector<std::string> problems = testsupport::ScreenProblems::Find();
        if (c.found == nullptr) {
            // The message is built only when the expectation fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            // This has to be an ASSERT: it leaves the test before front() below could read an
            // empty list.
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems.front().find(c.found), std::string::npos) << problems.front();
        }
    }
}

}  // namespace
