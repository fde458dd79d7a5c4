#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "root/Launch.h"
#include "app/loading/Loading.h"
#include "app/loading/TextManager.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/App.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SingletonScopes.h"
#include "platform/device/Device.h"
#include "platform/device/LaunchOptions.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/EventLog.h"
#include "platform/sdk/TestAdBackend.h"
#include "platform/world/Graphics.h"
#include "services/AdsController.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"

namespace apptest {

// The whole game booted headless from its splash, as the program starts it, on a throw-away
// data folder that outlives a "relaunch" within the test.
class BootFixture : public testsupport::GameFixture {
protected:
    BootFixture() : GameFixture("dresscat-boot") {}

    // Starts the program in `language` (null: English) and runs it to the "Start" scene.
    void Launch(std::optional<engine::SystemLanguage> language = std::nullopt) {
        engine::LaunchOptions options;
        options.screenWidth = screenWidth;
        options.screenHeight = screenHeight;
        options.ads = adsMode;
        options.language = language.value_or(engine::SystemLanguage::English);
        ASSERT_TRUE(LaunchGame(options, "Loading"));
        // The adverts' length is the tests' own; the ad back end is handed over at "Start".
        engine::AdMediation::SetCurrent(std::make_unique<engine::TestAdBackend>(adsMode, videoSeconds));
        for (int i = 0; i < 200 && engine::SceneManager::ActiveSceneName() != "Start"; ++i) Step();
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Start");
    }
    // Ends the program the way a player closing it would.
    void Quit() {
        if (!app_) return;
        GameFixture::Quit();
        engine::PlayerPrefs::Close();
    }

    static app::Loading* TheLoading() { return app::Loading::Instance.Get(); }
    static float BarX() { return TheLoading()->GetNode()->LocalPosition().x; }
    static int CountEvents(const std::string& name) {
        int count = 0;
        for (const auto& event : engine::EventLog::Events()) count += event.name == name ? 1 : 0;
        return count;
    }

    // Whether the test adverts are available in the next launch.
    engine::AdsMode adsMode = engine::AdsMode::Always;
    float videoSeconds = engine::TestAdBackend::kVideoSeconds;
    // The screen of the next launch, in pixels.
    int screenWidth = 540;
    int screenHeight = 960;
};

}  // namespace apptest
