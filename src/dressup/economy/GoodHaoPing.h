#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace dressup {

// The rating prompt: five stars; a high rating sends the player to the store page, a low one
// thanks them. Its confirmation panel hands out the rating reward.
class GoodHaoPing : public engine::Component {
public:
    static inline engine::Ref<GoodHaoPing> instance;

    static constexpr int kQuestionText = 100032;
    static constexpr int kOfferText = 100033;
    static constexpr int kThanksText = 100034;
    static constexpr int kRewardText = 100115;
    static constexpr int kCollectText = 100116;
    // From this star (0-based) on, the rating goes to the store page.
    static constexpr int kFirstHighStar = 3;
    static constexpr float kRatingPause = 0.5f;

    std::array<engine::Ref<engine::Button>, 5> Starbtn;
    engine::Ref<engine::Text> Line1;
    engine::Ref<engine::Text> Line2;
    // The stars and their texts, hidden once the player went to rate.
    engine::Ref<engine::Node> RewardPanel;
    engine::Ref<engine::Node> SurePanel;
    engine::Ref<engine::Button> SureBtn;

    void Awake() override { instance = this; }
    void Start() override;

    // Shows the panel again with its confirmation panel.
    void GetReward();

private:
    void OnStar(int index);
    void AfterRating(int index);
    void OnSure();
};

}  // namespace dressup
