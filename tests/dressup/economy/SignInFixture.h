#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "dressup/data/DataManager.h"
#include "dressup/economy/EconomyFixture.h"
#include "dressup/economy/NetQiandao.h"
#include "dressup/economy/TimeServer.h"
#include "platform/core/WallClock.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/net/Net.h"

namespace dressuptest {

// The game booted on a device in a UTC+8 time zone with a fake clock, asking its network time from
// a local stand-in of the service.
class SignInFixture : public EconomyFixture {
protected:
    static constexpr const char* kPanel = "OverlayCanvas/Overlays/NetQiandao/Panel/";
    static constexpr const char* kOpenButton = "ViewCanvas/Views/StartView/StartContent/QiandaoRegister";
    static constexpr std::chrono::hours kUtcOffset{8};

    SignInFixture() : savedOptions_(dressup::NetQiandao::timeOptions) {
        clock_ = std::make_shared<engine::FakeWallClock>(std::chrono::sys_days{}, kUtcOffset);
        engine::WallClock::Set(clock_);
        dressup::NetQiandao::timeUrl = server.Url();
        dressup::NetQiandao::timeOptions = {1, 1};
    }
    ~SignInFixture() override {
        Quit();
        engine::WallClock::Set(nullptr);
        dressup::NetQiandao::timeUrl = services::BuildSettings::NetworkTimeUrl;
        dressup::NetQiandao::timeOptions = savedOptions_;
    }

    // A local moment of the device's time zone as a wall-clock moment.
    static engine::WallTime Local(std::chrono::local_seconds moment) {
        return engine::WallTime{(moment - kUtcOffset).time_since_epoch()};
    }
    // Both the device and the service say it is `moment`.
    void Now(engine::WallTime moment) {
        clock_->Set(moment);
        server.AnswerTime(moment);
    }
    // Runs frames until the time request is answered and handled (a time-out takes real time).
    void AwaitTime() {
        Step();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (engine::Net::InFlight() > 0 && std::chrono::steady_clock::now() < giveUp) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Step(25);
    }

    static dressup::NetQiandao& Panel() { return *dressup::NetQiandao::instance; }
    void OpenPanel() {
        Tap(std::string(kOpenButton));
        AwaitTime();
    }
    void Collect() { Tap(std::string(kPanel) + "DoubleSignin"); }
    static bool MarkShown(int day) { return Panel().signInButton[static_cast<std::size_t>(day)]->GetNode()->GetChild(1)->ActiveSelf(); }
    static bool MaskShown() { return Panel().mask->ActiveSelf(); }
    static std::string MaskText() { return Panel().maskText->GetText(); }
    static int StoredStep() { return engine::PlayerPrefs::GetInt(dressup::NetQiandao::kStepKey, -1); }
    static int Coins() { return dressup::DataManager::Instance().Coin(); }
    static int Diamonds() { return dressup::DataManager::Instance().Diamond(); }

    TimeServer server;
    std::shared_ptr<engine::FakeWallClock> clock_;

private:
    engine::HttpOptions savedOptions_;
};

}  // namespace dressuptest
