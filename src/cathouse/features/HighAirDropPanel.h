#pragma once

#include "cathouse/core/PopPanel.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// Opened by tapping a high-value gift box on the board: one box for free, or eight grand boxes
// that open by themselves for a video. It has no close button and no dim.
class HighAirDropPanel : public PopPanel {
public:
    static constexpr int kVideoBoxes = 8;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> getRewardText;
    engine::Ref<engine::Text> getAdsRewardText;
    engine::Ref<engine::Node> icon;
    engine::Ref<engine::Node> SunImg;
    engine::Ref<engine::Button> GetReward;
    engine::Ref<engine::Button> GetADSReward;

    void OnClickFree();
    void OnClickAds();

protected:
    void Create() override;
    void OnInit() override;
};

}  // namespace PUX_Cat
