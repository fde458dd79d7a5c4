/*
 * Renders a small scene and checks the pixels that Capture returns. The fixture installs a 64 by
 * 32 render system, a camera with a blue background and a red block at the left edge, so expected
 * colours can be worked out from pixel positions. Tests then capture through the camera, cut out
 * without the backdrop, or read the screen after a stepped frame, and pass the image through PNG
 * in memory or on disk. A last test covers textures given bad data.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Capture.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderable.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

using namespace engine;

namespace {

// A coloured square of one world unit centred on its node.
class Block : public Component, public Renderable {
public:
    Color color = Color::White();
    int order = 0;
    int SortingOrder() const override { return order; }
    float WorldZ() const override { return GetNode()->Position().z; }
    void Render(Painter& painter, const View& view) override {
        // The unit square runs from -0.5 to 0.5 on both axes, so the node's position is its centre
        // and the node's scale is its size in world units.
        painter.FillRect(view.worldToScreen * GetNode()->WorldMatrix(), {-0.5f, -0.5f, 1, 1}, color);
    }
    // Drawing follows the component's enabled state: it joins the rendering when enabled and
    // leaves it when disabled.
    void OnEnable() override { Show(); }
    void OnDisable() override { Hide(); }
};

class CaptureTest : public ::testing::Test {
protected:
    CaptureTest() {
        RenderOptions options;
        options.window.width = 64;
        options.window.height = 32;
        installed = RenderSystem::Install(app, options);
        Node* cameraNode = Node::Create("Camera");
        cameraNode->SetLocalPosition({0, 0, -10});
        camera = cameraNode->AddComponent<Camera>();
        camera->orthographicSize = 1;  // 16 pixels per unit on a 32-pixel-high target
        camera->backgroundColor = Color{0, 0, 1, 1};
        Node* left = Node::Create("Left");
        left->SetLocalPosition({-1.5f, 0, 0});
        // One unit wide around x -1.5 and two units high, which fills the view's height at an
        // orthographic size of 1.
        left->SetLocalScale({1, 2, 1});
        left->AddComponent<Block>()->color = Color{1, 0, 0, 1};
    }

    App app;
    bool installed = false;
    Camera* camera = nullptr;
};

TEST_F(CaptureTest, CameraCaptureEncodesAPngOfTheExpectedSizeAndColours) {
    ASSERT_TRUE(installed);
    auto captured = Capture::RenderCamera(*camera, 64, 32);
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->GetFormat(), Texture::Format::RGB24);
    const auto png = captured->EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    // A PNG signature has the letters PNG from its second byte on.
    EXPECT_EQ(png[1], 'P');

    // Decoding into a 1 by 1 texture shows that LoadImage takes its size from the picture, not
    // from the texture.
    auto decoded = Texture::Create(1, 1);
    ASSERT_TRUE(decoded->LoadImage(png));
    EXPECT_EQ(decoded->Width(), 64);
    EXPECT_EQ(decoded->Height(), 32);
    // The block spans x -2..-1 units: pixels 0..16 of 64, full height.
    const Color block = decoded->PixelAt(8, 16);
    // Pixel 48 lies at x (48 - 32) / 16 = 1, well right of the block, so only the background
    // shows.
    const Color background = decoded->PixelAt(48, 16);
    EXPECT_EQ(block, (Color{1, 0, 0, 1}));
    EXPECT_EQ(background, (Color{0, 0, 1, 1}));
}

TEST_F(CaptureTest, CutOutKeepsOnlyWhatIsDrawnWithItsOwnColours) {
    ASSERT_TRUE(installed);
    Node* glass = Node::Create("Glass");
    // The glass spans x 1 to 2, which is pixels 48 to 64; its middle is pixel 56, while pixel 32
    // between the blocks stays undrawn.
    glass->SetLocalPosition({1.5f, 0, 0});
    glass->AddComponent<Block>()->color = Color{0.2f, 0.8f, 0.4f, 0.5f};
    auto captured = Capture::RenderCameraCutOut(*camera, 64, 32);
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->GetFormat(), Texture::Format::RGBA32);
    EXPECT_EQ(captured->PixelAt(8, 16), (Color{1, 0, 0, 1}));
    EXPECT_EQ(captured->PixelAt(32, 16).a, 0) << "no camera backdrop";
    // Half see-through stays half see-through, not darkened by the empty target under it.
    const Color half = captured->PixelAt(56, 16);
    // Colours multiplied by alpha would read about 0.1, 0.4 and 0.2 here, well outside the
    // tolerances, which only allow for rounding to 8 bits.
    EXPECT_NEAR(half.a, 0.5f, 0.01f);
    EXPECT_NEAR(half.r, 0.2f, 0.02f);
    EXPECT_NEAR(half.g, 0.8f, 0.02f);
    EXPECT_NEAR(half.b, 0.4f, 0.02f);
}

TEST_F(CaptureTest, ScreenReadAndFileRoundTripKeepTheImage) {
    ASSERT_TRUE(installed);
    // The screen has to be drawn once before it can be read back.
    app.Step(1.0f / 60);
    auto screen = Capture::ReadScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Width(), 64);
    EXPECT_EQ(screen->PixelAt(8, 3), (Color{1, 0, 0, 1}));

    const auto file = std::filesystem::temp_directory_path() / "dresscat-capture-test.png";
    ASSERT_TRUE(Capture::WritePng(*screen, file));
    auto sprite = Sprite::LoadFile("file://" + file.string());
    // Removed before the checks, so that a failed load leaves no file behind; the sprite's pixels
    // are already in memory.
    std::filesystem::remove(file);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->PixelSize(), (Vec2{64, 32}));
    EXPECT_EQ(sprite->GetTexture()->PixelAt(48, 3), (Color{0, 0, 1, 1}));
}

TEST(TextureTest, BadImageDataKeepsTheOldPixels) {
    auto texture = Texture::Create(4, 2);
    const std::uint8_t junk[] = {1, 2, 3, 4, 5};
    // Junk and empty data both fail, and the texture keeps its width of 4. A zero width or a
    // missing file gives no texture at all.
    EXPECT_FALSE(texture->LoadImage(junk));
    EXPECT_FALSE(texture->LoadImage({}));
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(Texture::Create(0, 5), nullptr);
    EXPECT_EQ(Texture::LoadFile("/no/such/picture.png"), nullptr);
}

}  // namespace
