#pragma once

#include "cathouse/core/PopPanel.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// Sells four energy points for 3 diamonds or a video, each once per visit, and shows how long
// until the next point comes back by itself.
class PUX_EnergyPanel : public PopPanel {
public:
    static constexpr int kPoints = 4;
    static constexpr int kDiamondPrice = 3;

    engine::Ref<engine::Text> tipTxt;
    engine::Ref<engine::Text> recoverTimeTxt;
    engine::Ref<engine::Text> timeTxt;
    engine::Ref<engine::Text> getText;
    engine::Ref<engine::Text> adsGetText;
    engine::Ref<engine::Button> GetButton;
    engine::Ref<engine::Button> AdsGetButton;

    void Update() override;
    void OnGetClick();
    void OnAdsGetClick();

protected:
    void Create() override;
    void OnInit() override;

private:
    // Adds the points and closes the panel.
    void Refill();
};

}  // namespace PUX_Cat
