#pragma once

#include "cathouse/core/PopPanel.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// Sells doubled earning speed, 150 s a time for diamonds or a video, and spends that time while
// the scene runs, switching the speed between 2 and 1.
class SpeedDoubelPanel : public PopPanel {
public:
    static constexpr int kDiamondPrice = 3;
    static constexpr float kBoostSeconds = 150;
    // The bar is full from half an hour up.
    static constexpr float kFullBar = 1800;

    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> GetButton;
    engine::Ref<engine::Button> AdsButton;
    engine::Ref<engine::Text> subtitle;
    engine::Ref<engine::Text> note;
    engine::Ref<engine::Text> adsButtonText;

    void Update() override;
    // The time left is stored exactly whenever the game may stop.
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    void OnClickDiamond();
    void OnClickAds();
    bool BoostRunning() const { return running_; }

protected:
    void Create() override;
    void OnInit() override;

private:
    void OnSpeedTime(float seconds);
    void KeepSpeedTime();

    bool running_ = false;
};

}  // namespace PUX_Cat
