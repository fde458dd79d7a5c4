#pragma once

#include "cathouse/core/PopPanel.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

enum class AirDropGiftKind { Times = 0, Item = 1 };

// Opened from the airdrop carrier: four gift boxes or a minute of five-fold earnings, for three
// diamonds or a video. It also spends the five-fold time, a second at a time while the scene runs.
class AirDropPanel : public PopPanel {
public:
    static constexpr int kDiamondPrice = 3;
    static constexpr int kBoxes = 4;
    static constexpr int kEarningSeconds = 60;

    engine::Ref<engine::Button> GetButton;
    engine::Ref<engine::Button> AdsGetButton;
    engine::Ref<engine::Text> des;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Node> Sun;
    engine::Ref<engine::Text> adsButtonText;

    // The gift for a player who can (or cannot) afford the next cat, with `freeCells` free cells
    // and a coin flip of 1..100.
    static AirDropGiftKind ChooseGift(bool canAffordNextCat, int freeCells, int flip);

    void Update() override;
    void OnClickDiamond();
    void OnClickAds();
    AirDropGiftKind Gift() const { return gift_; }

protected:
    void Create() override;
    void OnInit() override;
    void OnShown() override;
    void OnHidden() override;

private:
    AirDropGiftKind gift_ = AirDropGiftKind::Times;
    float second_ = 0;
    engine::Sequence glow_;
    engine::Sequence bounce_;
};

}  // namespace PUX_Cat
