#pragma once

#include <memory>

#include "dressup/data/TaoJsonObject.h"
#include "dressup/wardrobe/BuySuit.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dressup {

// The congratulation window: shows what a video won, an item's picture or a whole suit.
class RewardWindow : public engine::Component {
public:
    static constexpr int kCongratulationsText = 100024;
    static constexpr const char* kCongratulationsSprite = "恭喜获得 拷贝";

    engine::Tween windowTween;
    // Closes the window through the back stack (it carries a ReturnButton).
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<BuySuit> suitCard;
    engine::Ref<engine::Text> CongratulationsText;
    engine::Ref<engine::Image> CongratulationsImage;

    // The scene's reward window, or null.
    static RewardWindow* Current();

    void Start() override;
    // Shows the suit card when `suit` is given, otherwise `icon`, and opens the window.
    void OnOpen(std::shared_ptr<engine::Sprite> icon, std::shared_ptr<TaoJsonObject> suit);
    bool IsOpen() const;
};

}  // namespace dressup
