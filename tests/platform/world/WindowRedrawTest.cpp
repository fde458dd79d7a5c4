#include <gtest/gtest.h>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/render/RenderSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Graphics.h"

using namespace engine;

namespace {

// A window (on SDL's dummy video driver in tests) shows a new frame only when it would look
// different from the one on screen.
class WindowRedrawTest : public ::testing::Test {
protected:
    WindowRedrawTest() {
        GraphicsOptions options;
        options.headless = false;
        options.vsync = false;
        options.audio = false;
        installed = Graphics::Install(app, options);
        Tweens::Install(app);
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        block = RectTransform::CreateNode("Block", canvas)->GetNode()->AddComponent<Image>();
        block->GetRectTransform()->SetSizeDelta({100, 100});
        label = RectTransform::CreateNode("Label", canvas)->GetNode()->AddComponent<Text>();
        label->SetText("0");
    }

    // Whether the next frame put a new picture on the window.
    bool StepPresents() {
        app.Step(1.0f / 60);
        return RenderSystem::PresentedLastFrame();
    }

    App app;
    bool installed = false;
    Image* block = nullptr;
    Text* label = nullptr;
};

TEST_F(WindowRedrawTest, OnlyFramesThatLookDifferentArePresented) {
    ASSERT_TRUE(installed);
    EXPECT_TRUE(StepPresents());
    EXPECT_FALSE(StepPresents());
    EXPECT_FALSE(StepPresents());

    // Changes made straight to fields, as game code makes them, are seen too.
    block->color = Color::Hex(0xFF8800);
    EXPECT_TRUE(StepPresents());
    EXPECT_FALSE(StepPresents());
    block->GetNode()->SetLocalPosition({3, 0, 0});
    EXPECT_TRUE(StepPresents());
    label->SetText("1");
    EXPECT_TRUE(StepPresents());
    block->GetNode()->SetActive(false);
    EXPECT_TRUE(StepPresents());
    EXPECT_FALSE(StepPresents());

    // A running tween moves something every frame; once it ends the window rests.
    block->GetNode()->SetActive(true);
    Tweens::LocalMoveX(block->GetNode(), 50, 0.1f);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(StepPresents()) << i;
    app.RunFrames(10, 1.0f / 60);
    EXPECT_FALSE(StepPresents());

    // A lost or resized window is drawn again though nothing changed.
    RenderSystem::Backend()->RequestRedraw();
    EXPECT_TRUE(StepPresents());
    EXPECT_FALSE(StepPresents());
}

}  // namespace
