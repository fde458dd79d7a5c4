/*
 * Declares the new-cat dialog, whose card is filled by an event handler rather than by OnShown.
 */
#pragma once

#include <string>

#include "cathouse/core/PopPanel.h"
#include "cathouse/features/RewardGlint.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// Presents a cat of a level never reached before; its diamonds are paid for a video only.
class NewCubeRawardPanel : public PopPanel {
public:
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Image> CubeImage;
    engine::Ref<engine::Text> lvname;
    engine::Ref<engine::Text> functionText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> getButtonText;
    engine::Ref<engine::Text> adsButtonText;
    engine::Ref<engine::Button> GetButton;
    engine::Ref<engine::Button> AdsGetButton;
    engine::Ref<engine::Node> sun;

    void OnDestroy() override;
    // Handler of CubeMaxChange; it opens the panel itself, so nothing has to show it beforehand.
    void OnCubeMax(int level);
    void OnClickGet();
    void AdsButton();

protected:
    void Create() override;
    void OnInit() override;
    void OnShown() override;
    void OnHidden() override;

private:
    // The parameter types of these handlers must match the CallBack types they are bound with,
    // hence a string for coins and an int for diamonds.
    void OnCoin(std::string text);
    void OnDiamond(int diamonds);

    RewardGlint glint_;
};

}  // namespace PUX_Cat
