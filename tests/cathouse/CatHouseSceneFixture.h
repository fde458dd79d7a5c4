#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "root/Launch.h"
#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_TimeManager.h"
#include "cathouse/core/PanelBase.h"
#include "cathouse/core/PanelController.h"
#include "platform/core/App.h"
#include "platform/core/SceneManager.h"
#include "platform/core/WallClock.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Capture.h"
#include "platform/render/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Graphics.h"
#include "support/TempFolder.h"

namespace cathousetest {

// The game booted headless through its own launch code on a fake screen and a fake wall clock,
// with a throw-away data folder; GoToCatHouse() loads "PUX" as the start view's door does.
// Frames step at 1/60 s; clicks land on a node's screen centre through the real event system.
class CatHouseSceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    CatHouseSceneFixture() : savedRoots_(engine::Resources::Roots()) {
        folder_ = testsupport::MakeTempFolder("dresscat-pux");
        engine::DataFolder::SetPath(folder_);
        engine::PlayerPrefs::Open(folder_);
        engine::Resources::SetRoots({std::filesystem::path(DRESSCAT_SOURCE_DIR) / "Resources",
                                     std::filesystem::path(DRESSCAT_GENERATED_RESOURCES)});
        engine::Resources::SetLoadInBackground(false);
        clock = std::make_shared<engine::FakeWallClock>(
            std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) + std::chrono::hours(12), std::chrono::minutes(0),
            true);
        engine::WallClock::Set(clock);
    }

    ~CatHouseSceneFixture() override {
        app_.reset();
        PUX_Cat::PUX_GameManager::DropVisitSingletons();
        PUX_Cat::EventCenter::RemoveAll();
        engine::WallClock::Set(nullptr);
        engine::PlayerPrefs::Close();
        engine::DataFolder::ResetToDefault();
        engine::Resources::SetRoots(savedRoots_);
        engine::Resources::SetLoadInBackground(true);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Starts the game straight into the cat house; `frames` lets the start-up run. The player has
    // been there before (no first-run guide) unless firstVisit is set.
    void GoToCatHouse(int frames = 30, int width = 540, int height = 960) {
        app_.reset();
        if (!firstVisit) engine::PlayerPrefs::SetInt("FirstInCat", 1);
        PUX_Cat::EventCenter::RemoveAll();
        app_ = std::make_unique<engine::App>();
        engine::LaunchOptions options;
        options.headless = true;
        options.screenWidth = width;
        options.screenHeight = height;
        options.language = engine::SystemLanguage::English;
        ASSERT_TRUE(app::Launch(*app_, options, "PUX"));
        Step(frames);
    }

    // Ends this run of the game, as closing it does, keeping the data folder.
    void Quit() {
        app_.reset();
        PUX_Cat::PUX_GameManager::DropVisitSingletons();
        PUX_Cat::EventCenter::RemoveAll();
    }

    void Step(int frames = 1) { app_->RunFrames(frames, kFrame); }
    engine::App& App() { return *app_; }

    static engine::Node* Find(const std::string& path) {
        engine::Node* node = engine::SceneManager::Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node;
    }
    static std::string TextOf(const std::string& path) {
        engine::Node* node = Find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text>";
    }

    // The node's screen centre, in screen pixels.
    static engine::Vec2 ScreenCentreOf(const std::string& path) {
        engine::Node* node = Find(path);
        if (node == nullptr) return {};
        engine::Vec3 corners[4];
        node->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        const engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
        if (const engine::Camera* camera = engine::Canvas::LayerOf(node)->EventCamera())
            return camera->WorldToScreenPoint(centre).xy();
        return centre.xy();
    }

    void Click(const std::string& path) {
        ASSERT_NE(Find(path), nullptr);
        const engine::Vec2 at = ScreenCentreOf(path);
        engine::Input::InjectPointerDown(at);
        Step();
        engine::Input::InjectPointerUp(at);
        Step();
    }

    void PressBack() {
        engine::Input::InjectBack();
        Step();
    }

    // The types of the open panels, bottom first.
    static std::vector<PUX_Cat::PUX_PanelType> Stack() {
        std::vector<PUX_Cat::PUX_PanelType> types;
        for (auto& panel : PUX_Cat::PUX_DataManager::Instance().PanelStack())
            if (panel) types.push_back(panel->MyType());
        return types;
    }

    // Stores a last-seen moment `seconds` before now.
    void SeenSecondsAgo(int seconds) {
        clock->Advance(-std::chrono::seconds(seconds));
        PUX_Cat::PUX_TimeManager::Instance().SetLastTime();
        clock->Advance(std::chrono::seconds(seconds));
    }

    bool Screenshot(const std::string& file) {
        auto shot = engine::Capture::ReadScreen();
        return shot && engine::Capture::WritePng(*shot, std::filesystem::path(DRESSCAT_SCREENSHOT_DIR) / file);
    }

    std::filesystem::path DataFolder() const { return folder_; }

    std::shared_ptr<engine::FakeWallClock> clock;
    bool firstVisit = false;

private:
    std::unique_ptr<engine::App> app_;
    std::vector<std::filesystem::path> savedRoots_;
    std::filesystem::path folder_;
};

}  // namespace cathousetest
