#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

class TurnPanel;

// The wheel's prize pop-up over every panel: it shows the prize, and either of its buttons
// grants it.
class TurnRewardPanel : public engine::Component {
public:
    engine::Ref<engine::Node> panel;
    engine::Ref<engine::Node> sun;
    engine::Ref<engine::Text> reward;
    engine::Ref<engine::Image> rewardItem;
    engine::Ref<engine::Text> tipTitle;
    engine::Ref<engine::Text> rewardTip;
    engine::Ref<engine::Text> getRewardText;
    engine::Ref<engine::Button> getRewardBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<TurnPanel> turnPanel;

    void Awake() override;
    void OnDestroy() override;

    void ShowPanel(const std::string& caption, std::shared_ptr<engine::Sprite> image);
    void PlayTw_SunImg();
    void StopTw_SunImg();
    // Fills the fixed texts (on Init).
    void Init();
    bool Showing() const { return showing_; }

private:
    void Dismiss();

    engine::Sequence glow_;
    bool showing_ = false;
};

}  // namespace PUX_Cat
