#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

// What the scene tests reach for besides the fixture itself.
#include "app/RecordingAds.h"
#include "app/loading/TextManager.h"
#include "app/views/AnimatorOverCallMgr.h"
#include "app/views/ResourcesManager.h"
#include "app/views/ViewMamager.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/wardrobe/PanelManager.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/App.h"
#include "platform/core/SceneManager.h"
#include "platform/device/LaunchOptions.h"
#include "platform/render/Camera.h"
#include "platform/render/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Graphics.h"
#include "services/AdsController.h"
#include "services/MonoHelper.h"
#include "support/GameFixture.h"

namespace apptest {

// The game launched headless straight into "Start" and run through its loading to the start view,
// on a fake screen, with a throw-away data folder and a recording ad back end. Frames step at
// 1/60 s; the pointer clicks nodes at their screen centre through the real event system.
class StartSceneFixture : public testsupport::GameFixture {
protected:
    StartSceneFixture() : GameFixture("dresscat-views") { engine::PlayerPrefs::Open(DataFolder()); }

    // Starts the game on a screen of width x height pixels and plays its loading to the end.
    void Open(int width = 540, int height = 960, float dpi = 96) {
        engine::LaunchOptions options;
        options.screenWidth = width;
        options.screenHeight = height;
        options.dpi = dpi;
        options.language = language;
        options.headlessSound = withAudio;
        if (withAudio) setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(LaunchGame(options, "Start"));
        for (int i = 0; i < 300 && !dressup::PlayerManager::isAppear; ++i) Step();
        ASSERT_TRUE(dressup::PlayerManager::isAppear) << "the loading did not end";
        Step(3);
    }

    static engine::Node* Find(const std::string& name) {
        engine::Node* node = engine::SceneManager::Find(name);
        EXPECT_NE(node, nullptr) << name;
        return node;
    }

    static engine::Vec2 ScreenCentre(engine::Node* node) { return testsupport::ScreenCentre(node); }

    // A finger press and release on the node, as a player taps it.
    void Click(const std::string& name) { PressAndRelease(Find(name)); }

    void PressBack() {
        engine::Input::InjectBack();
        Step();
    }

    app::StartGameView& StartView() { return *app::ViewMamager::instance->StartGameView_; }

    // Ends this app run (like closing the game) and starts a new one on the same data folder.
    void Restart() {
        Quit();
        engine::PlayerPrefs::Close();
        Open();
    }

    RecordingAds::Log ads;
    // The language of the next Open.
    engine::SystemLanguage language = engine::SystemLanguage::English;
    // Opens the mixer (on the dummy device) so sounds really play.
    bool withAudio = false;
    // Off: the game's own test adverts, with their banner drawn, instead of the recording back end.
    bool recordAds = true;

private:
    // The first back end the ad facade is given stays, so the game's own one is refused.
    void BeforeLaunch() override {
        if (recordAds) services::AdsController::Instance().Init(std::make_unique<RecordingAds>(ads));
    }
};

}  // namespace apptest
