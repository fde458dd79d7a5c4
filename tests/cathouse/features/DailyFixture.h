#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cathouse/CatHouseSceneFixture.h"
#include "cathouse/core/PUX_Tips.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/TestAdBackend.h"
#include "platform/ui/Button.h"
#include "services/MonoHelper.h"

namespace cathousetest {

// The cat house with test videos of a chosen availability, the toasts written down, and helpers
// for the daily panels.
class DailyFixture : public CatHouseSceneFixture {
protected:
    static constexpr float kVideoSeconds = 0.5f;
    static constexpr const char* kScene = "PUX_GameManager/";

    DailyFixture() {
        PUX_Cat::PUX_Tips::SetSink([this](const std::string& text) { toasts.push_back(text); });
    }
    ~DailyFixture() override { PUX_Cat::PUX_Tips::SetSink(nullptr); }

    // Boots into the cat house with videos always or never available.
    void Enter(engine::AdsMode ads = engine::AdsMode::Always, int frames = 30) {
        GoToCatHouse(frames);
        auto backend = std::make_unique<engine::TestAdBackend>(ads, kVideoSeconds);
        backend->Init("", {engine::AdUnit::RewardedVideo});
        engine::AdMediation::SetCurrent(std::move(backend));
        services::MonoHelper::InitAds();
    }

    // Lets a started video run to its end.
    void WatchVideo() {
        ASSERT_NE(engine::SceneManager::Find("TestRewardedVideo"), nullptr) << "a video plays";
        Step(static_cast<int>(kVideoSeconds / kFrame) + 10);
        ASSERT_EQ(engine::SceneManager::Find("TestRewardedVideo"), nullptr);
    }

    void Open(PUX_Cat::PUX_PanelType type) {
        // After time away the offline earnings come first, drawn over every other dialog: the
        // player closes them before opening anything else.
        if (!Stack().empty() && Stack().back() == PUX_Cat::PUX_PanelType::Offline) PressBack();
        PUX_Cat::PanelController::Instance().GotoPanel(type);
        Step(30);
    }

    static PUX_Cat::PUX_GameData& Game() { return PUX_Cat::PUX_DataManager::Instance().GameData(); }

    static bool Interactable(const std::string& path) {
        engine::Node* node = Find(path);
        return node != nullptr && node->GetComponent<engine::Button>()->interactable;
    }
    static bool Shown(const std::string& path) {
        engine::Node* node = Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }

    std::vector<std::string> toasts;
};

}  // namespace cathousetest
