#pragma once

#include "cathouse/core/PUX_Item.h"
#include "cathouse/core/PopPanel.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// Now and then after a purchase, offers to raise the cat just bought by one to three levels for
// a video; the higher the best cat, the bigger the step.
class CompoundPanel : public PopPanel {
public:
    engine::Ref<engine::Image> currentImage;
    engine::Ref<engine::Image> NextImage;
    engine::Ref<engine::Text> currentText;
    engine::Ref<engine::Text> nextText;
    engine::Ref<engine::Text> upText;
    engine::Ref<engine::Text> adsButtonText;
    engine::Ref<engine::Button> AdsButton;
    engine::Ref<engine::Node> icon;

    // The levels offered for the best cat `maxLevel` and a draw `roll` of 1..100.
    static int RollLevels(int maxLevel, int roll);

    void OnDestroy() override;
    void OnCompound(PUX_Item* item);
    void OnClickAds();
    int Levels() const { return levels_; }

protected:
    void Create() override;
    void OnInit() override;
    void OnShown() override;

private:
    engine::Ref<PUX_Item> item_;
    int levels_ = 0;
};

}  // namespace PUX_Cat
