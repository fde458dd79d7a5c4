#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cathouse/CatHouseSceneFixture.h"
#include "cathouse/core/PUX_Item.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_Tips.h"
#include "platform/sdk/TestAdBackend.h"
#include "services/AdsController.h"
#include "services/MonoHelper.h"

namespace cathousetest {

// The cat house with the test-ad service wired to the ad facade (as the dress-up loading does),
// toasts caught in a list, and helpers to watch or skip a video as a player does.
class RewardPanelFixture : public CatHouseSceneFixture {
protected:
    void TearDown() override {
        PUX_Cat::PUX_Tips::SetSink(nullptr);
        services::AdsController::DropInstance();
    }

    void Enter(int frames = 30, int width = 540, int height = 960) {
        GoToCatHouse(frames, width, height);
        // The facade keeps the first back end it gets: an earlier test's must not answer here.
        services::AdsController::DropInstance();
        services::MonoHelper::InitAds();
        PUX_Cat::PUX_Tips::SetSink([this](const std::string& text) { tips.push_back(text); });
    }

    static PUX_Cat::PUX_GameData& Game() { return PUX_Cat::PUX_DataManager::Instance().GameData(); }
    static PUX_Cat::PUX_ItemManger& Board() { return *PUX_Cat::PUX_ItemManger::_instance; }
    static std::string Text(int number) { return PUX_Cat::PUX_DataManager::Instance().Text(number); }

    static PUX_Cat::PUX_Item& Cell(int i) {
        return *Board().cells[static_cast<std::size_t>(i)]->FindChild("Item")->GetComponent<PUX_Cat::PUX_Item>();
    }
    static std::string CatPath(int i) { return Board().cells[static_cast<std::size_t>(i)]->Path() + "/Item/Ball"; }

    // The video plays to its end.
    void WatchVideo() {
        ASSERT_NE(engine::SceneManager::Find("TestRewardedVideo"), nullptr) << "no video on screen";
        App().RunFrames(static_cast<int>(engine::TestAdBackend::kVideoSeconds * 2) + 2, 0.5f);
    }
    // The player closes the video before its end.
    void SkipVideo() { Click("TestRewardedVideo/Background/close"); }

    // Away from the game for `seconds`, as switching to another app and back.
    void AwayFor(int seconds) {
        App().NotifyFocus(false);
        clock->Advance(std::chrono::seconds(seconds));
        App().NotifyFocus(true);
        Step(30);
    }

    std::vector<std::string> tips;
};

}  // namespace cathousetest
