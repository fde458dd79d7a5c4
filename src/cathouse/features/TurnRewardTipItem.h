#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// A strip that slides in for three seconds as the wheel closes, reminding of the prize just won.
class TurnRewardTipItem : public engine::Component {
public:
    engine::Ref<engine::Text> tipTxt;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Node> left;
    engine::Ref<engine::Node> top;
    engine::Ref<engine::Node> bottom;

    void Awake() override;
    void ShowTip(const std::string& caption, std::shared_ptr<engine::Sprite> image);
    void PlaySq();
    void StopSq();

private:
    engine::Sequence slide_;
    engine::InvokeHandle collapse_;
};

}  // namespace PUX_Cat
