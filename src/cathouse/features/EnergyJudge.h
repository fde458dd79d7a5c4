#pragma once

#include <optional>
#include <string>

#include "cathouse/core/MonoSingleton.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// Keeps the energy: one point back every `recoverTimeLength` seconds up to `maxenergy`, counted
// by frames while the scene runs and by the stored end time while it is closed or the game is off.
// The end time and the time left are stored whenever the energy changes and when the scene ends,
// so what they describe stays true until the next change even if the game is killed.
class EnergyJudge : public MonoSingleton<EnergyJudge> {
public:
    // Preference keys, stored without the cat house's prefix.
    static constexpr const char* kEndGameTime = "endGameTime";
    static constexpr const char* kExitGameEnergyTime = "ExitGameEnergyTime";
    // The end time as Unix seconds, so a time-zone change while away moves nothing.
    static constexpr const char* kEndGameUnixTime = "endGameUnixTime";

    int maxenergy = 10;
    int recoverTimeLength = 900;
    engine::Ref<engine::Text> energyCountTxt;
    engine::Ref<engine::Text> timeCountTxt;
    engine::Ref<engine::Node> energyPanel;
    // Seconds until the next point.
    int surPlusTime = 900;
    float timer = 0;
    std::string strTime;
    // Whole seconds the scene was closed before this visit.
    long long spanTime = 0;
    // Refreshes the count text.
    engine::Signal<> upEnergyCount;

    // Binds the display and the limits.
    void OnInit(engine::Text* countText, engine::Text* timerText, engine::Node* display, int max, int secondsPerPoint);
    void UpEnergyCount() const { upEnergyCount.Emit(); }
    bool GetIsHaveEnergy();
    bool IsFullEnergy();
    // Whole seconds from the stored end time to now; 0 without one or when the clock went back.
    long long GetGameOverTime();
    // Stores now as the end time, with the seconds left on the running point.
    void SetEndGameTime();
    // "mm:ss".
    static std::string FormatLongToTimeStr(int seconds);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void CatchUp();
    void RefreshCount();
    void ShowTime();
    void OnPower(int power);

    engine::Connection countRefresh_;
    bool started_ = false;
    bool catchingUp_ = false;
};

}  // namespace PUX_Cat
