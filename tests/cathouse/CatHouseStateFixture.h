#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_PrefsStore.h"
#include "cathouse/core/PUX_TimeManager.h"
#include "cathouse/core/PUX_Tips.h"
#include "cathouse/core/PanelController.h"
#include "platform/core/App.h"
#include "platform/core/SingletonScopes.h"
#include "platform/core/WallClock.h"
#include "platform/io/PlayerPrefs.h"
#include "support/TempFolder.h"

namespace cathousetest {

// A fresh preference store in a throw-away folder, an empty event bus, fresh cat-house
// singletons, a fake wall clock standing still at 2026-03-01 12:00 UTC, and tips caught in a list.
class CatHouseStateFixture : public ::testing::Test {
protected:
    CatHouseStateFixture() {
        folder_ = testsupport::MakeTempFolder("dresscat-cathouse");
        engine::PlayerPrefs::Open(folder_);
        clock = std::make_shared<engine::FakeWallClock>(Moment(2026, 3, 1, 12), std::chrono::minutes(0), false);
        engine::WallClock::Set(clock);
        engine::SingletonScopes::DropAll();
        PUX_Cat::EventCenter::RemoveAll();
        PUX_Cat::PUX_Tips::SetSink([this](const std::string& text) { tips.push_back(text); });
    }
    ~CatHouseStateFixture() override {
        PUX_Cat::PUX_Tips::SetSink(nullptr);
        engine::SingletonScopes::DropAll();
        PUX_Cat::EventCenter::RemoveAll();
        engine::WallClock::Set(nullptr);
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    static std::chrono::system_clock::time_point Moment(int y, unsigned m, unsigned d, int hour) {
        return std::chrono::sys_days(std::chrono::year(y) / std::chrono::month(m) / std::chrono::day(d)) +
               std::chrono::hours(hour);
    }

    // What leaving the scene and coming back does to the cat house's memory.
    static void Drop() {
        PUX_Cat::EventCenter::RemoveAll();
        engine::SingletonScopes::Drop(engine::SingletonScope::CatHouse);
    }

    static PUX_Cat::PUX_DataManager& Data() { return PUX_Cat::PUX_DataManager::Instance(); }
    static PUX_Cat::PUX_GameData& Game() { return Data().GameData(); }

    std::shared_ptr<engine::FakeWallClock> clock;
    std::vector<std::string> tips;
    engine::App app;

private:
    std::filesystem::path folder_;
};

}  // namespace cathousetest
