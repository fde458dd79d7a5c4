#pragma once

#include "cathouse/core/AchieveItemBase.h"
#include "cathouse/core/TableRecords.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// One goal's row: counting towards its target, then claimable (on top of its list), then claimed
// (at the bottom). It sits on the row made from "Other/achieveItem".
class AchieveItem : public AchieveItemBase {
public:
    PUX_AchieveObject record;
    int count = 0;
    // True while the reward can be claimed.
    bool isGetState = false;

    // Registers the row and shows the record; `SetNum` follows with the stored count.
    void Bind(const PUX_AchieveObject& goal);
    void SetNum(int n) override;
    // The claim.
    void GetButton();
    void SetAlreadyGet();
    bool Claimed() const;

private:
    void ShowProgress(int shown);
    void SetState(int state);

    engine::Ref<engine::Button> succeedButton_;
    engine::Ref<engine::Slider> slider_;
    engine::Ref<engine::Text> progressText_;
    engine::Ref<engine::Text> alreadyGetTxt_;
    engine::Ref<engine::Node> btnMask_;
    engine::Ref<engine::Node> claimText_;
    engine::Ref<engine::Node> reward_;
};

}  // namespace PUX_Cat
