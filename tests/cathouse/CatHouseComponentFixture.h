#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "cathouse/CatHouseStateFixture.h"
#include "platform/io/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/world/Graphics.h"

namespace cathousetest {

// The cat house's state (CatHouseStateFixture) on a headless app with the engine's drawing, UI,
// tweens and the game's resources, but no scene and no game booted: a test builds the one
// component it is about with the game's own builders and templates. Frames step at 1/60 s.
class CatHouseComponentFixture : public CatHouseStateFixture {
protected:
    CatHouseComponentFixture() : savedRoots_(engine::Resources::Roots()) {
        engine::Resources::SetRoots({std::filesystem::path(DRESSCAT_SOURCE_DIR) / "Resources",
                                     std::filesystem::path(DRESSCAT_GENERATED_RESOURCES)});
        engine::Resources::SetLoadInBackground(false);
        engine::GraphicsOptions graphics;
        graphics.audio = false;
        installed_ = engine::Graphics::Install(app, graphics);
        engine::Tweens::Install(app);
        engine::Resources::Install(app);
    }
    ~CatHouseComponentFixture() override {
        engine::Resources::SetRoots(savedRoots_);
        engine::Resources::SetLoadInBackground(true);
    }

    void SetUp() override { ASSERT_TRUE(installed_); }
    void Step(int frames = 1) { app.RunFrames(frames, 1.0f / 60.0f); }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

private:
    std::vector<std::filesystem::path> savedRoots_;
    bool installed_ = false;
};

}  // namespace cathousetest
