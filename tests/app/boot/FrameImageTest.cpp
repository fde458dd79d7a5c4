/*
 * Measures on which frame the splash gives way to the "Start" scene, with no frames and with
 * three. Each measurement registers both scenes, loads "Loading" and steps a fixed 1/60 s at a
 * time, so the result does not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/boot/FrameImage.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The splash with `frames` frames in front of an empty "Start": the frame of the run on which
// "Start" became the active scene.
int FrameStartIsShown(int frames) {
    // The app is local, so each call measures a run of its own.
    engine::App app;
    engine::SceneManager::Register("Start", [] { engine::Node::Create("StartRoot"); });
    engine::SceneManager::Register("Loading", [frames] {
        auto* splash = engine::Node::Create("Splash")->AddComponent<app::FrameImage>();
        for (int n = 0; n < frames; ++n) splash->sprites.push_back(engine::Sprite::Create(engine::Texture::Create(2, 2)));
    });
    engine::SceneManager::LoadScene("Loading");
    for (int frame = 1; frame <= 120; ++frame) {
        app.Step(kFrame);
        if (engine::SceneManager::ActiveSceneName() == "Start") return frame;
    }
    // -1 means "Start" did not appear within 120 frames, which is two seconds of game time.
    return -1;
}

TEST(FrameImageTest, TheSplashHandsOverAfterItsLastFrameAndAtOnceWithoutFrames) {
    const int withoutFrames = FrameStartIsShown(0);
    EXPECT_NE(withoutFrames, -1) << "with no frames the scene must still be let in";
    EXPECT_LE(withoutFrames, 3);
    const int withThree = FrameStartIsShown(3);
    ASSERT_NE(withThree, -1);
    // Three pictures of 0.1 s last 0.3 s, or 18 frames at 1/60 s. The upper limit leaves four more
    // frames for the change of scene.
    EXPECT_GE(withThree, 18) << "three frames 0.1 s apart come first";
    EXPECT_LE(withThree, 22);
}

}  // namespace
