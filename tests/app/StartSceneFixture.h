#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/loading/TextManager.h"
#include "root/Scenes.h"
#include "root/start/StartSceneBuilder.h"
#include "app/views/AnimatorOverCallMgr.h"
#include "dressup/wardrobe/PanelManager.h"
#include "app/views/ResourcesManager.h"
#include "app/views/ViewMamager.h"
#include "app/RecordingAds.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "platform/core/App.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SingletonScopes.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Capture.h"
#include "platform/render/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Graphics.h"
#include "services/AdsController.h"
#include "services/MonoHelper.h"
#include "support/ScreenCentre.h"
#include "support/TempFolder.h"

namespace apptest {

// The "Start" scene built headless on a fake screen, with a throw-away data folder, a recording ad
// back end, and the views woken the way the loading overlay wakes them. Frames step at 1/60 s;
// the pointer clicks nodes at their screen centre through the real event system.
class StartSceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    StartSceneFixture() : savedRoots_(engine::Resources::Roots()) {
        folder_ = testsupport::MakeTempFolder("dresscat-views");
        engine::DataFolder::SetPath(folder_);
        engine::PlayerPrefs::Open(folder_);
        engine::Resources::SetRoots({std::filesystem::path(DRESSCAT_SOURCE_DIR) / "Resources",
                                     std::filesystem::path(DRESSCAT_GENERATED_RESOURCES)});
        DropSingletons();
        app::RegisterScenes();
    }

    ~StartSceneFixture() override {
        app_.reset();
        DropSingletons();
        engine::PlayerPrefs::Close();
        engine::DataFolder::ResetToDefault();
        engine::Resources::SetRoots(savedRoots_);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Starts the app on a screen of width x height pixels and loads the scene.
    void Open(int width = 540, int height = 960, float dpi = 96) {
        if (app_) {
            app_.reset();
            DropSingletons();
        }
        app_ = std::make_unique<engine::App>();
        engine::GraphicsOptions graphics;
        graphics.width = width;
        graphics.height = height;
        graphics.audio = withAudio;
        if (withAudio) setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(engine::Graphics::Install(*app_, graphics));
        engine::Screen::dpi = dpi;
        engine::Tweens::Install(*app_);
        engine::Resources::Install(*app_);
        services::AdsController::Instance().Init(std::make_unique<RecordingAds>(ads));
        engine::SceneManager::Register("Start", [this] { parts = app::BuildStartScene(); });
        engine::SceneManager::LoadScene("Start");
        Step();
        Wake();
        Step(3);
    }

    // What the loading overlay does once the player has agreed.
    void Wake() {
        for (auto& object : parts.OpenObjects)
            if (object) object->SetActive(true);
        for (auto& image : parts.btnArray)
            if (image) image->SetEnabled(true);
        for (auto& canvas : parts.CanvasArray_SaceScroll_701)
            if (canvas) canvas->sortingOrder = 181;
        for (auto& renderer : parts.CanvasArray_Body_740)
            if (renderer) renderer->sortingOrder = 640;
        for (auto& canvas : parts.CanvasArray_Static_700)
            if (canvas) canvas->sortingOrder = 180;
    }

    void Step(int frames = 1) { app_->RunFrames(frames, kFrame); }

    static engine::Node* Find(const std::string& name) {
        engine::Node* node = engine::SceneManager::Find(name);
        EXPECT_NE(node, nullptr) << name;
        return node;
    }

    static engine::Vec2 ScreenCentre(engine::Node* node) { return testsupport::ScreenCentre(node); }

    // A finger press and release on the node, as a player taps it.
    void Click(const std::string& name) {
        const engine::Vec2 at = ScreenCentre(Find(name));
        engine::Input::InjectPointerDown(at);
        Step();
        engine::Input::InjectPointerUp(at);
        Step();
    }

    void PressBack() {
        engine::Input::InjectBack();
        Step();
    }

    app::StartGameView& StartView() { return *app::ViewMamager::instance->StartGameView_; }

    bool Screenshot(const std::string& file) {
        auto shot = engine::Capture::ReadScreen();
        return shot && engine::Capture::WritePng(*shot, std::filesystem::path(DRESSCAT_SCREENSHOT_DIR) / file);
    }

    std::filesystem::path DataFolder() const { return folder_; }

    // Ends this app run (like closing the game) and starts a new one on the same data folder.
    void Restart() {
        app_.reset();
        DropSingletons();
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(folder_);
        Open();
    }

    RecordingAds::Log ads;
    app::StartSceneParts parts;
    // Opens the mixer (on the dummy device) so sounds really play.
    bool withAudio = false;

private:
    static void DropSingletons() { engine::SingletonScopes::DropAll(); }

    std::unique_ptr<engine::App> app_;
    std::vector<std::filesystem::path> savedRoots_;
    std::filesystem::path folder_;
};

}  // namespace apptest
