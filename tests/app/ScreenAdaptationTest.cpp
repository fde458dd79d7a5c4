/*
 * Launches the game at chosen screen sizes and checks what the layout makes of them. The tablet
 * test is tried first as plain arithmetic with no scene open. The other two tests open the start
 * scene, then read the canvas scalers or the store panel from whichever scene is active, so a
 * reading belongs to the latest Open.
 */
#include "app/StartSceneFixture.h"
#include "app/views/IpadAdaptation.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasScaler.h"

namespace apptest {
namespace {

// The diagonal in pixels is divided by the dpi: 700 / 100 gives exactly 7 and counts, 699 / 100
// gives 6.99 and does not. A dpi of 0 answers false.
TEST(IpadAdaptationTest, ATabletIsAScreenOfSevenInchesOrMore) {
    struct Case {
        int width, height;
        float dpi;
        bool tablet;
    };
    const Case cases[] = {
        {2048, 1536, 264, true},  // a 9.7-inch tablet: 2560 / 264
        {2560, 1600, 300, true},  // 10 inches
        {1080, 1920, 420, false},  // a 5.2-inch phone
        {1440, 3120, 560, false},  // a 6.1-inch phone
        {700, 0, 100, true},       // just at 7
        {699, 0, 100, false},
        {540, 960, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::IpadAdaptation::MeasuresAsTablet(c.width, c.height, c.dpi), c.tablet)
            << c.width << "x" << c.height << " at " << c.dpi;
}

class ScreenAdaptationTest : public StartSceneFixture {
protected:
    // Returns a snapshot of plain numbers, so it has to be called again after anything that
    // changes the scalers.
    static std::vector<float> Matches() {
        std::vector<float> out;
        engine::Scene& scene = engine::SceneManager::ActiveScene();
        for (int i = 0; i < scene.RootCount(); ++i)
            for (auto* scaler : scene.GetRoot(i)->GetComponentsInChildren<engine::CanvasScaler>(true))
                out.push_back(scaler->matchWidthOrHeight);
        return out;
    }
};

TEST_F(ScreenAdaptationTest, ATabletMatchesHeightAndAPhoneOnlyWithTheIsPadFlag) {
    Open(2048, 1536, 264);
    for (float match : Matches()) EXPECT_EQ(match, 1);
    Open(1080, 1920, 420);
    const std::vector<float> phone = Matches();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_GE(phone.size(), 2u);
    for (float match : phone) EXPECT_EQ(match, 0);

    auto* adaptation = engine::SceneManager::Find("ViewMamager")->GetComponent<app::IpadAdaptation>();
    // The screen is still the phone's, so only the flag can turn the match to 1. Setting it is
    // followed by Apply, which carries it to the scalers.
    adaptation->IsPad = true;
    adaptation->Apply();
    for (float match : Matches()) EXPECT_EQ(match, 1);
}

TEST_F(ScreenAdaptationTest, TheStorePanelFitsTheSafeAreaBelowTheBanner) {
    struct Case {
        int width, height;
        engine::Vec2 size;
    };
    // The full height is 1080 / width * height: 1080 / 768 * 1024 = 1440, and 1080 / 1200 * 1000 =
    // 900. In the last case three quarters of 900 gives the width of 675.
    const Case cases[] = {
        {540, 960, {1080, 1920}},
        {768, 1024, {1080, 1440}},
        // Wider than 3:4: the panel keeps 3:4 of the height.
        {1200, 1000, {675, 900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Open(c.width, c.height);
        auto* panel = engine::SceneManager::Find("StorePanel")->GetComponent<engine::RectTransform>();
        EXPECT_NEAR(panel->Size().x, c.size.x, 0.5f);
        EXPECT_NEAR(panel->Size().y, c.size.y, 0.5f);
        EXPECT_NEAR(panel->GetNode()->LocalPosition().y, -75, 0.01f);
    }
}

}  // namespace
}  // namespace apptest
