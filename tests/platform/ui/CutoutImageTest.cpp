/*
 * Renders a veil with a hole over a white page and reads single pixels back to see where the page
 * shows through. At() steps a frame before taking its screenshot, so changes to the material or
 * the veil are drawn before a pixel is judged. Pointer hits are checked separately, through the
 * event system.
 */
#include <gtest/gtest.h>

#include "platform/render/Texture.h"
#include "platform/ui/CutoutImage.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiTestScene.h"

using namespace engine;
using engine::testing::SameColor;
using engine::testing::UiTestScene;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

// A 200 x 200 screen of 200 x 200 canvas units: a white page under a black veil whose hole the
// material places; one canvas unit is one pixel, the centre is (0, 0) in the veil's units.
class CutoutImageTest : public ::testing::Test {
protected:
    CutoutImageTest() {
        Canvas* canvas = scene.CreateCanvas("Canvas", 0);
        // A reference equal to the screen size gives scale 1. The page is created before the veil
        // so that it lies below it.
        canvas->GetNode()->GetComponent<CanvasScaler>()->referenceResolution = {200, 200};
        UiTestScene::CreateImage("Page", canvas->GetNode(), {200, 200}, {}, kWhite);
        auto* rect = RectTransform::CreateNode("Veil", canvas->GetNode());
        rect->SetSizeDelta({200, 200});
        veil = rect->GetNode()->AddComponent<CutoutImage>();
        veil->color = kBlack;
    }

    // The pixel at screen point (x, y), y up.
    Color At(int x, int y) {
        scene.Step();
        shot = UiTestScene::Screenshot();
        // Texture rows run from the top, so y = 0 at the bottom of the screen is row 199.
        return shot ? shot->PixelAt(x, 199 - y) : Color::Clear();
    }

    UiTestScene scene{200, 200};
    CutoutImage* veil = nullptr;
    std::shared_ptr<Texture> shot;
};

TEST_F(CutoutImageTest, OnlyTheHoleShowsWhatLiesBelow) {
    Material& m = veil->GetMaterial();
    struct Probe {
        int x, y;
        bool open;
    };
    struct Case {
        const char* what;
        int maskType;
        Vec4 center;
        float radius, halfWidth, halfHeight;
        std::vector<Probe> probes;
    };
    // Centre (20, -10) is pixel (120, 90). The probe (22, 22) away from it is at distance 31.1,
    // outside radius 30, where a square would still be open; the probe at (48, 18) needs the
    // rectangle's true corner. The last circle is centred on the veil's corner, pixel (200, 200),
    // so (195, 195) is open and (150, 150) is not.
    const Case cases[] = {
        {"circle", 0, {20, -10}, 30, 0, 0,
         {{120, 90, true}, {120 + 27, 90, true}, {120 + 33, 90, false}, {120 + 22, 90 + 22, false}, {2, 2, false}, {197, 197, false}}},
        {"rectangle", 1, {-40, 30}, 0, 50, 20,
         {{60, 130, true}, {60 + 48, 130 + 18, true}, {60 + 53, 130, false}, {60, 130 + 23, false}, {2, 197, false}, {197, 2, false}}},
        {"closed", 0, {0, 0}, 0, 0, 0, {{100, 100, false}, {10, 10, false}}},
        {"past the edge", 0, {100, 100}, 40, 0, 0, {{195, 195, true}, {150, 150, false}, {100, 100, false}}},
    };
    for (const Case& c : cases) {
        // The cases share one material, so each sets all five values and inherits nothing from the
        // one before.
        m.SetInt(CutoutImage::kMaskType, c.maskType);
        m.SetVector(CutoutImage::kCenter, c.center);
        m.SetFloat(CutoutImage::kRadius, c.radius);
        m.SetFloat(CutoutImage::kHalfWidth, c.halfWidth);
        m.SetFloat(CutoutImage::kHalfHeight, c.halfHeight);
        for (const Probe& p : c.probes)
            EXPECT_TRUE(SameColor(At(p.x, p.y), p.open ? kWhite : kBlack)) << c.what << " at " << p.x << ", " << p.y;
    }
}

TEST_F(CutoutImageTest, TheSoftEdgeFadesInOutsideTheHoleAndTheVeilTakesThePointerEverywhere) {
    veil->softEdge = 20;
    veil->color = {0, 0, 0, 0.5f};
    Material& m = veil->GetMaterial();
    m.SetInt(CutoutImage::kMaskType, 0);
    m.SetFloat(CutoutImage::kRadius, 30);
    EXPECT_TRUE(SameColor(At(100 + 28, 100), kWhite));
    // On the axis through the centre, where the ring's pieces must not overlap.
    const Color fading = At(100 + 40, 100);
    // 40 is halfway through the soft ring from 30 to 50, so the pixel lies between the bare page
    // at 1 and the full veil at 0.5. The wide bounds leave the shape of the fade open.
    EXPECT_GT(fading.r, 0.55f);
    EXPECT_LT(fading.r, 0.95f);
    EXPECT_TRUE(SameColor(At(100 + 60, 100), {0.5f, 0.5f, 0.5f, 1}));
    // The first point lies in the middle of the hole, the second under the solid veil.
    for (Vec2 point : {Vec2{100, 100}, Vec2{5, 5}}) {
        const auto hits = EventSystem::Current()->RaycastAll(point);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().node.Get(), veil->GetNode());
    }
}

}  // namespace
