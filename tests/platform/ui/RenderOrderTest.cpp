/*
 * Checks draw order by reading pixels back from a rendered frame. The fixture stacks centred
 * blocks of shrinking size, so each layer leaves a ring that no later layer covers, and a test
 * samples one point per ring. Tests then change the sprite's order, depth, flip or colour and
 * sample again, mostly without a step in between, so they count on the screenshot showing the
 * current state.
 */
#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiTestScene.h"
#include "platform/world/SpriteRenderer.h"

using namespace engine;
using engine::testing::SameColor;
using engine::testing::UiTestScene;

namespace {

// Apply follows the pixel writes so that the drawn texture has them. At 100 pixels per unit a size
// of 60 covers 60 screen pixels here.
std::shared_ptr<Sprite> SolidSprite(int size, Color color) {
    auto texture = Texture::Create(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) texture->SetPixel(x, y, color);
    texture->Apply();
    return Sprite::Create(texture);
}

// A 100 x 100 screen; the camera shows one unit (100 pixels) from edge to edge, canvases are
// 100 x 100 units. Layers: canvas 180 (red, full), sprite 640 (green, 60 px), canvas 700
// (blue, 20 px) and an overlay at order -5 (yellow, 6 px), all centred.
class RenderOrderTest : public ::testing::Test {
protected:
    RenderOrderTest() {
        Camera* camera = UiTestScene::CreateCamera(0.5f, Color::Black());
        // The cast gives the third tuple the same type as the others; with a bare nullptr the
        // braced list would have no single element type and wouldn't compile. A null camera makes
        // that canvas an overlay.
        for (auto [name, order, size, color, cam] :
             {std::tuple{"Back", 180, 100.0f, Color{1, 0, 0, 1}, camera}, std::tuple{"Front", 700, 20.0f, Color{0, 0, 1, 1}, camera},
              std::tuple{"Overlay", -5, 6.0f, Color{1, 1, 0, 1}, static_cast<Camera*>(nullptr)}}) {
            Canvas* canvas = scene.CreateCanvas(name, order, cam);
            // Replaces the 1080 x 1920 reference set up for canvases, so one canvas unit is one
            // pixel.
            canvas->GetNode()->GetComponent<CanvasScaler>()->referenceResolution = {100, 100};
            UiTestScene::CreateImage("Block", canvas->GetNode(), {size, size}, {}, color);
        }
        Node* doll = Node::Create("Doll");
        sprite = doll->AddComponent<SpriteRenderer>();
        sprite->sprite = SolidSprite(60, Color{0, 1, 0, 1});
        sprite->sortingOrder = 640;
        scene.Step();
    }

    // Takes a new screenshot on each call and keeps it for size checks. If that fails, the clear
    // colour can't match an opaque expected one, so the comparison fails instead of dereferencing
    // null.
    Color At(int x, int y) {
        shot = UiTestScene::Screenshot();
        return shot ? shot->PixelAt(x, y) : Color::Clear();
    }

    UiTestScene scene{100, 100};
    SpriteRenderer* sprite = nullptr;
    std::shared_ptr<Texture> shot;
};

TEST_F(RenderOrderTest, SpriteDrawsBetweenCanvasesByOrderAndOverlaysStayOnTop) {
    // Edges from the centre: green spans 20 to 80, blue 40 to 60, yellow 47 to 53. So (5, 5) is
    // red only, 30 lies in green, 45 in blue and 50 in yellow.
    EXPECT_TRUE(SameColor(At(5, 5), {1, 0, 0, 1}));
    EXPECT_TRUE(SameColor(At(30, 50), {0, 1, 0, 1}));
    EXPECT_TRUE(SameColor(At(45, 50), {0, 0, 1, 1}));
    EXPECT_TRUE(SameColor(At(50, 50), {1, 1, 0, 1}));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 100);
    EXPECT_EQ(shot->Height(), 100);
}

TEST_F(RenderOrderTest, LoweringTheSpriteOrderHidesItBehindTheBackCanvas) {
    sprite->sortingOrder = 100;
    scene.Step();
    EXPECT_TRUE(SameColor(At(30, 50), {1, 0, 0, 1}));
    // Equal orders fall back to depth: the nearer one draws last.
    sprite->sortingOrder = 180;
    // The camera is at z -10, so the sprite is 60 units away here and 160 below. The expected
    // colours need the canvas plane to lie between the two.
    sprite->GetNode()->SetLocalPosition({0, 0, 50});
    EXPECT_TRUE(SameColor(At(30, 50), {0, 1, 0, 1}));
    sprite->GetNode()->SetLocalPosition({0, 0, 150});
    EXPECT_TRUE(SameColor(At(30, 50), {1, 0, 0, 1}));
}

TEST_F(RenderOrderTest, FlippedAndFadedSpritesDrawAsSet) {
    auto texture = Texture::Create(2, 1);
    texture->SetPixel(0, 0, {1, 1, 1, 1});
    texture->SetPixel(1, 0, {0, 0, 0, 1});
    texture->SetSmooth(false);
    texture->Apply();
    // At 2 pixels per unit the two-pixel texture is one unit wide and fills the screen from left
    // to right: white on the left half, black on the right. The sample at x 10 falls in the left
    // half, so flipping turns it black.
    sprite->sprite = Sprite::Create(texture, {}, {0.5f, 0.5f}, 2);
    sprite->sortingOrder = 800;
    EXPECT_TRUE(SameColor(At(10, 50), {1, 1, 1, 1}));
    sprite->flipX = true;
    EXPECT_TRUE(SameColor(At(10, 50), {0, 0, 0, 1}));
    sprite->color = Color{1, 1, 1, 0.5f};
    // Half-transparent black over the red back canvas.
    EXPECT_TRUE(SameColor(At(10, 50), {0.5f, 0, 0, 1}));
}

}  // namespace
