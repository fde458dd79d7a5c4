#pragma once

#include "cathouse/core/PopPanel.h"
#include "platform/bigint/BigInteger.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// Pays what the cats earned while the player was away: once when closed, three more times for
// diamonds, two more for a video. It also keeps the last-seen moment and the offline rate on disk
// every few seconds, and moves the wheel's refill countdown on by the time away.
class OfflinePanel : public PopPanel {
public:
    static constexpr int kDiamondPrice = 10;

    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> tipTxt;
    engine::Ref<engine::Text> exitTimeText;
    engine::Ref<engine::Text> getButtonText;
    engine::Ref<engine::Text> adsButtonText;
    engine::Ref<engine::Button> GetButton;
    engine::Ref<engine::Button> AdsButton;
    engine::Ref<engine::Node> sunImg;

    // Stores now as the last-seen moment and the board's offline coins per second.
    void Record();
    void OnClickDiamond();
    void OnClickAds();
    // What closing the panel pays.
    const engine::BigInteger& Reward() const { return reward_; }

protected:
    void Create() override;
    void OnInit() override;
    void OnShown() override;
    void OnHidden() override;

private:
    engine::BigInteger reward_;
};

}  // namespace PUX_Cat
