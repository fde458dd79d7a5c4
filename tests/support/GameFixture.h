#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cathouse/core/EventCenter.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/App.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SingletonScopes.h"
#include "platform/device/LaunchOptions.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"
#include "platform/render/Capture.h"
#include "platform/render/Input.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/EventLog.h"
#include "root/Launch.h"
#include "support/ScreenCentre.h"
#include "support/ScreenProblems.h"
#include "support/TempFolder.h"

namespace testsupport {

// The whole game launched headless through its own launch code, on a throw-away data folder that
// outlives a relaunch within the test, with the game's art. Quit() ends a run as closing the game
// does, leaving the state of a fresh process. Frames step at 1/60 s; taps go through the real event
// system at a node's screen centre.
class GameFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit GameFixture(const std::string& folderName = "dresscat-game") : savedRoots_(engine::Resources::Roots()) {
        folder_ = MakeTempFolder(folderName);
        engine::DataFolder::SetPath(folder_);
        engine::Resources::SetRoots({std::filesystem::path(DRESSCAT_SOURCE_DIR) / "Resources",
                                     std::filesystem::path(DRESSCAT_GENERATED_RESOURCES)});
        engine::Resources::SetLoadInBackground(false);
        engine::SingletonScopes::DropAll();
    }
    ~GameFixture() override {
        Quit();
        engine::PlayerPrefs::Close();
        engine::DataFolder::ResetToDefault();
        engine::Resources::SetRoots(savedRoots_);
        engine::Resources::SetLoadInBackground(true);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Starts a new run of the game from `firstScene`, ending the last one. The preference store is
    // opened on the data folder unless a test already opened it.
    bool LaunchGame(engine::LaunchOptions options, const std::string& firstScene) {
        Quit();
        if (!engine::PlayerPrefs::IsOpen()) engine::PlayerPrefs::Open(folder_);
        BeforeLaunch();
        app_ = std::make_unique<engine::App>();
        options.headless = true;
        return app::Launch(*app_, options, firstScene);
    }
    // Ends the run the way a player closing the game would; the data folder and the open preference
    // store stay.
    void Quit() {
        if (!app_) return;
        app_.reset();
        engine::SingletonScopes::DropAll();
        PUX_Cat::EventCenter::RemoveAll();
        engine::EventLog::Reset();
        engine::Analytics::Reset();
        dressup::PlayerManager::isAppear = false;
    }
    // Runs after the last run's state is dropped and before the launch: a back end a test hands in.
    virtual void BeforeLaunch() {}

    void Step(int frames = 1) { app_->RunFrames(frames, kFrame); }
    engine::App& App() { return *app_; }
    std::filesystem::path DataFolder() const { return folder_; }

    bool Screenshot(const std::string& file) const {
        auto shot = engine::Capture::ReadScreen();
        return shot && engine::Capture::WritePng(*shot, std::filesystem::path(DRESSCAT_SCREENSHOT_DIR) / file);
    }
    // Keeps the picture of the screen, and fails on anything a player would call broken on it.
    void Look(const std::string& file) {
        ExpectNoScreenProblems(file);
        EXPECT_TRUE(Screenshot(file));
    }

    // A finger press and release on the node's screen centre, a frame each.
    void PressAndRelease(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Vec2 at = ScreenCentre(node);
        engine::Input::InjectPointerDown(at);
        Step();
        engine::Input::InjectPointerUp(at);
        Step();
    }

    std::unique_ptr<engine::App> app_;

private:
    std::vector<std::filesystem::path> savedRoots_;
    std::filesystem::path folder_;
};

}  // namespace testsupport
