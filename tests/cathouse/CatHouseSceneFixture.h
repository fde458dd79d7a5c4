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
#include "platform/device/AdsMode.h"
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
#include "support/GameFixture.h"
#include "support/TempFolder.h"

namespace cathousetest {

// The game booted headless through its own launch code on a fake screen and a fake wall clock,
// with a throw-away data folder; GoToCatHouse() loads "PUX" as the start view's door does.
// Frames step at 1/60 s; clicks land on a node's screen centre through the real event system.
class CatHouseSceneFixture : public testsupport::GameFixture {
protected:
    CatHouseSceneFixture() : GameFixture("dresscat-pux") {
        engine::PlayerPrefs::Open(DataFolder());
        clock = std::make_shared<engine::FakeWallClock>(
            std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) + std::chrono::hours(12), std::chrono::minutes(0),
            true);
        engine::WallClock::Set(clock);
    }
    ~CatHouseSceneFixture() override {
        Quit();
        engine::WallClock::Set(nullptr);
    }

    // Starts the game straight into the cat house; `frames` lets the start-up run. The player has
    // been there before (no first-run guide) unless firstVisit is set; then the guide opens
    // over the board once the start-up is over.
    void GoToCatHouse(int frames = 30, int width = 540, int height = 960) {
        Quit();
        if (!firstVisit) engine::PlayerPrefs::SetInt("FirstInCat", 1);
        engine::LaunchOptions options;
        options.screenWidth = width;
        options.screenHeight = height;
        options.language = deviceLanguage;
        options.ads = adsMode;
        options.testPanel = testPanel;
        ASSERT_TRUE(LaunchGame(options, "PUX"));
        Step(frames);
        if (!guideOverlay)
            if (engine::Node* guide = engine::SceneManager::Find("PUX_GameManager/Guide")) engine::Object::DestroyImmediate(guide);
    }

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
        return node ? testsupport::ScreenCentre(node) : engine::Vec2{};
    }

    void Click(const std::string& path) { PressAndRelease(Find(path)); }

    // A finger drag from one node's centre to another's, over a few frames.
    void Drag(const std::string& from, const std::string& to) { DragTo(from, ScreenCentreOf(to)); }
    void DragTo(const std::string& from, engine::Vec2 b) {
        const engine::Vec2 a = ScreenCentreOf(from);
        engine::Input::InjectPointerDown(a);
        Step();
        for (int k = 1; k <= 6; ++k) {
            engine::Input::InjectPointerMove(a + (b - a) * (static_cast<float>(k) / 6));
            Step();
        }
        engine::Input::InjectPointerUp(b);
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

    std::shared_ptr<engine::FakeWallClock> clock;
    bool firstVisit = false;
    // Off: a first visit keeps the guide's rules but not its overlay, so what the overlay would
    // keep from the pointer can be played directly.
    bool guideOverlay = true;
    // Whether the test-ad service has a video ready: always, never, or every other time.
    engine::AdsMode adsMode = engine::AdsMode::Always;
    // Whether the game starts with the developer's test panel (--test-panel).
    bool testPanel = false;
    // The device's language at the next start.
    engine::SystemLanguage deviceLanguage = engine::SystemLanguage::English;
};

}  // namespace cathousetest
