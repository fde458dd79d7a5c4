#pragma once

#include <vector>

#include "cathouse/core/PopPanel.h"
#include "cathouse/features/TurnType.h"
#include "platform/core/Ref.h"
#include "platform/core/WallClock.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

class Plate;
class TurnRewardPanel;
class TurnRewardTipItem;

// The wheel of fortune: a spin for diamonds or one of three video spins, the prize rolled first
// and the wheel turned to it, and the countdown that brings the video spins back after 8 hours.
class TurnPanel : public PopPanel {
public:
    static constexpr int kDiamondPrice = 5;

    engine::Ref<engine::Button> GetButton;
    engine::Ref<engine::Button> AdsButton;
    engine::Ref<engine::Button> pointerBtn;
    engine::Ref<engine::Button> details;
    engine::Ref<engine::Button> close;
    engine::Ref<engine::Text> freeText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> adsButtonText;
    engine::Ref<engine::Image> light;
    engine::Ref<engine::Image> light2;
    engine::Ref<Plate> plate;
    // The sectors under the wheel, prize 1 first.
    std::vector<engine::Ref<engine::Image>> sectors;
    engine::Ref<TurnRewardPanel> turnRewardPanel;
    engine::Ref<TurnRewardTipItem> turnRewardTipItem;

    // The prize of a draw of 1..100.
    static TurnType PrizeFor(int roll);

    void Update() override;
    void OnDestroy() override;
    // Grants the prize won.
    void TurnCallBack();
    // Lets the close, pointer, details and spin buttons take touches, or not.
    void ChangeStateMask(bool on);
    void OnClickDiamond();
    void OnClickAds();
    TurnType Prize() const { return prize_; }

protected:
    void Create() override;
    void OnInit() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void Spin();
    void OnTurnLimit(int left);
    void OnTurnTimer(engine::LocalDateTime moment);
    void PlaceFrontPieces();

    TurnType prize_ = TurnType::None;
    TurnType won_ = TurnType::None;
    float second_ = 0;
    engine::Sequence bounce_;
    engine::Sequence flicker_;
};

}  // namespace PUX_Cat
