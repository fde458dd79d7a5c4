/*
 * Checks text measuring and drawing. The first test compares preferred sizes with each other
 * rather than with exact values, so it doesn't depend on a font's precise metrics; the second
 * renders two letters and counts pixels by brightness.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

using namespace engine;
using engine::testing::UiTestScene;

namespace {

TEST(TextTest, PreferredWidthGrowsWithTheStringAndTheSize) {
    UiTestScene scene;
    Canvas* canvas = scene.CreateCanvas("Canvas", 0);
    auto* text = RectTransform::CreateNode("Label", canvas->GetNode())->GetNode()->AddComponent<Text>();
    text->fontSize = 40;
    text->SetText("");
    // Empty text measures exactly zero, with no padding or minimum width.
    EXPECT_EQ(text->PreferredWidth(), 0);
    text->SetText("Coin");
    const float coin = text->PreferredWidth();
    text->SetText("Coins x 1000");
    const float longer = text->PreferredWidth();
    text->SetText("金币");
    text->font = Font::Load("Font/ChineseFont");
    const float chinese = text->PreferredWidth();
    // Back to the default font, so the later width is comparable with the one stored in coin.
    text->font.reset();
    text->SetText("Coin\\nline two is longer");
    EXPECT_GT(coin, 40);
    EXPECT_GT(longer, coin * 2);
    EXPECT_GT(chinese, 60);
    text->fontSize = 80;
    text->SetText("Coin");
    // Twice the size should give twice the width, give or take 0.15 of the smaller one: for a
    // width of 80, 148 to 172 passes.
    EXPECT_NEAR(text->PreferredWidth(), coin * 2, coin * 0.15f);

    // Wrapping in a narrower rectangle makes the text taller.
    text->fontSize = 40;
    text->SetText("a few words that wrap");
    // 2000 units are wide enough to keep the sentence on one line, which gives the height to
    // compare against. At 150 it has to wrap; more than 2.5 times the height means two lines
    // aren't enough.
    text->GetNode()->GetComponent<RectTransform>()->SetSizeDelta({2000, 100});
    const float oneLine = text->PreferredHeight();
    text->GetNode()->GetComponent<RectTransform>()->SetSizeDelta({150, 100});
    EXPECT_GT(text->PreferredHeight(), oneLine * 2.5f);
}

TEST(TextTest, DrawsAntialiasedGlyphsInItsColour) {
    UiTestScene scene(200, 100);
    Canvas* canvas = scene.CreateCanvas("Canvas", 0);
    canvas->GetNode()->GetComponent<CanvasScaler>()->referenceResolution = {200, 100};
    // Created before the label so that it lies behind it. Black has no green, and neither does the
    // text colour, so green anywhere in the shot is an error.
    UiTestScene::CreateImage("Back", canvas->GetNode(), {200, 100}, {}, Color::Black());
    auto* rt = RectTransform::CreateNode("Label", canvas->GetNode());
    rt->SetSizeDelta({200, 100});
    auto* text = rt->GetNode()->AddComponent<Text>();
    text->fontSize = 60;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color{1, 0, 0, 1};
    text->SetText("HH");
    scene.Step();
    auto shot = UiTestScene::Screenshot();
    ASSERT_TRUE(shot);
    // Nearly full red counts as the inside of a stroke, anything between 0.1 and 0.95 as a blended
    // edge. Hard-edged glyphs would leave the second count near zero.
    int red = 0, partial = 0;
    for (int y = 0; y < shot->Height(); ++y)
        for (int x = 0; x < shot->Width(); ++x) {
            const Color c = shot->PixelAt(x, y);
            EXPECT_LT(c.g, 0.01f);
            if (c.r > 0.95f) ++red;
            else if (c.r > 0.1f) ++partial;
        }
    EXPECT_GT(red, 200);
    EXPECT_GT(partial, 10);
}

}  // namespace
