#pragma once

#include "cathouse/core/PopPanel.h"
#include "platform/bigint/BigInteger.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// Thirty minutes of offline earnings for a video.
class PUX_FreeCoinPanel : public PopPanel {
public:
    static constexpr int kMinutes = 30;

    engine::Ref<engine::Text> TitleTxt;
    engine::Ref<engine::Text> rewardBtnText;
    engine::Ref<engine::Text> iconText;
    engine::Ref<engine::Node> Sun;
    engine::Ref<engine::Button> GetRewardBtn;
    // The amount offered, worked out each time the panel is shown.
    engine::BigInteger freeCoin;

    void OnGetRewardClick();

protected:
    void Create() override;
    void OnInit() override;
    void OnShown() override;
};

}  // namespace PUX_Cat
