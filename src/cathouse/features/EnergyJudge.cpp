/*
 * Restores energy points over time and keeps the count and countdown texts in step. Start and a
 * regained focus go through CatchUp, which turns the time since the stored end time into points;
 * Update then counts down surPlusTime second by second. Power events lead to OnPower, which stores
 * the moment again and refreshes the texts. Nothing is stored before Start has run CatchUp,
 * because that would overwrite the end time it still has to read.
 */
#include "cathouse/features/EnergyJudge.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <charconv>

#include "cathouse/core/DateText.h"
#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/features/CalendarDay.h"
#include "platform/core/Time.h"
#include "platform/io/PlayerPrefs.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

std::optional<long long> StoredUnixSeconds() {
    const std::string text = engine::PlayerPrefs::GetString(EnergyJudge::kEndGameUnixTime, "");
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be a number: "12x" is refused like an empty one, and GetGameOverTime
    // then falls back to the local end time.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return seconds;
}

}  // namespace

void EnergyJudge::Awake() {
    MonoSingleton::Awake();
    EventCenter::AddListener(EventType::Power, CallBack<int>::Bind<&EnergyJudge::OnPower>(this));
}

void EnergyJudge::OnInit(engine::Text* countText, engine::Text* timerText, engine::Node* display, int max,
                         int secondsPerPoint) {
    energyCountTxt = countText;
    timeCountTxt = timerText;
    energyPanel = display;
    maxenergy = max;
    // At least 1, because CatchUp divides by this length.
    recoverTimeLength = std::max(1, secondsPerPoint);
    // The old connection is dropped first, so binding again does not refresh the count twice.
    upEnergyCount.Disconnect(countRefresh_);
    countRefresh_ = upEnergyCount.Connect(this, [this] { RefreshCount(); });
    RefreshCount();
    if (started_) ShowTime();
}

bool EnergyJudge::GetIsHaveEnergy() { return Game().Power() > 0; }

bool EnergyJudge::IsFullEnergy() { return Game().Power() >= maxenergy; }

std::string EnergyJudge::FormatLongToTimeStr(int seconds) {
    seconds = std::max(0, seconds);
    // Minutes are not wrapped into hours: 900 gives "15:00" and 3600 gives "60:00".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

long long EnergyJudge::GetGameOverTime() {
    long long away = 0;
    if (const auto stored = StoredUnixSeconds()) {
        away = engine::WallClock::UnixSeconds() - *stored;
    } else if (const auto local = DateText::Parse(engine::PlayerPrefs::GetString(kEndGameTime, ""))) {
        away = CalendarDay::Seconds(engine::WallClock::LocalNow()) - CalendarDay::Seconds(*local);
    }
    return std::max(0LL, away);
}

void EnergyJudge::SetEndGameTime() {
    engine::PlayerPrefs::SetString(kEndGameTime, DateText::Format(engine::WallClock::LocalNow()));
    engine::PlayerPrefs::SetString(kEndGameUnixTime, std::to_string(engine::WallClock::UnixSeconds()));
    engine::PlayerPrefs::SetInt(kExitGameEnergyTime, surPlusTime);
}

void EnergyJudge::Start() {
    CatchUp();
    started_ = true;
}

// Whole periods away give points first, then the remainder is set against the time left. With 900
// seconds a point and 300 left, 2000 seconds away give 2 points and leave 300 - 200 = 100; 2200
// seconds give 2 points, and the remaining 400 pass the 300, so a third point is added and 900 +
// 300 - 400 = 800 are left.
void EnergyJudge::CatchUp() {
    const long long away = GetGameOverTime();
    // A missing or damaged time left counts as a whole point still to run.
    int left = engine::PlayerPrefs::GetInt(kExitGameEnergyTime, recoverTimeLength);
    if (left <= 0 || left > recoverTimeLength) left = recoverTimeLength;
    // While this is set OnPower stores nothing, so a half-worked surPlusTime is not saved; the
    // final result is stored once at the end.
    catchingUp_ = true;
    if (Game().Power() < 0) Game().SetPower(0);
    spanTime = away;
    surPlusTime = recoverTimeLength;
    if (!IsFullEnergy()) {
        // Capped before the cast, so a very long absence still fits an int.
        const long long points = std::min<long long>(away / recoverTimeLength, maxenergy);
        Game().SetPower(std::min(maxenergy, Game().Power() + static_cast<int>(points)));
    }
    if (!IsFullEnergy()) {
        const int ran = static_cast<int>(away % recoverTimeLength);
        if (ran < left) {
            surPlusTime = left - ran;
        } else {
            surPlusTime = recoverTimeLength + left - ran;
            Game().SetPower(Game().Power() + 1);
        }
    }
    catchingUp_ = false;
    timer = 0;
    SetEndGameTime();
    RefreshCount();
    ShowTime();
}

void EnergyJudge::Update() {
    if (!started_ || PUX_DataManager::OnClose) return;
    // At full energy the countdown is held at its whole length, so spending a point starts a full
    // wait.
    if (IsFullEnergy()) {
        timer = 0;
        surPlusTime = recoverTimeLength;
        ShowTime();
        return;
    }
    timer += engine::Time::deltaTime;
    bool changed = false;
    // A long frame may hold several seconds: 2.5 gives two steps and keeps 0.5 in timer.
    while (timer >= 1 && !IsFullEnergy()) {
        timer -= 1;
        changed = true;
        if (--surPlusTime <= 0) {
            // Reset before SetPower, because OnPower stores surPlusTime with the end time.
            surPlusTime = recoverTimeLength;
            Game().SetPower(Game().Power() + 1);
        }
    }
    if (IsFullEnergy()) timer = 0;
    if (changed || !timeCountTxt || !timeCountTxt->GetNode()->ActiveSelf()) ShowTime();
}

void EnergyJudge::ShowTime() {
    const bool full = IsFullEnergy();
    if (!full) strTime = FormatLongToTimeStr(surPlusTime);
    if (!timeCountTxt) return;
    timeCountTxt->GetNode()->SetActive(!full);
    if (!full && timeCountTxt->GetText() != strTime) timeCountTxt->SetText(strTime);
}

void EnergyJudge::RefreshCount() {
    if (energyCountTxt) energyCountTxt->SetText(std::to_string(Game().Power()));
}

void EnergyJudge::OnPower(int) {
    // Stored at every change, so a game that is killed still counts its time away from here.
    if (started_ && !catchingUp_) SetEndGameTime();
    RefreshCount();
    ShowTime();
}

void EnergyJudge::OnApplicationFocus(bool focused) {
    if (!started_ || PUX_DataManager::OnClose) return;
    // Time in the background counts as time away.
    if (!focused)
        SetEndGameTime();
    else
        CatchUp();
}

void EnergyJudge::OnApplicationQuit() {
    if (started_) SetEndGameTime();
    MonoSingleton::OnApplicationQuit();
}

void EnergyJudge::OnDestroy() {
    if (started_) SetEndGameTime();
    if (EventCenter::HasListeners(EventType::Power))
        EventCenter::RemoveListener(EventType::Power, CallBack<int>::Bind<&EnergyJudge::OnPower>(this));
}

}  // namespace PUX_Cat
