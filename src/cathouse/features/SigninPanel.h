#pragma once

#include <map>
#include <memory>

#include "cathouse/core/PopPanel.h"
#include "cathouse/features/SigninItem.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// The seven-day diamond calendar: one claim per calendar day, doubled for a video; the cycle
// starts again after day 7 or after two whole days away.
class SigninPanel : public PopPanel {
public:
    static constexpr int kDays = 7;

    engine::Ref<engine::Button> signinButton;
    engine::Ref<engine::Button> adsSigninButton;
    engine::Ref<engine::Text> signinText;
    engine::Ref<engine::Text> adsSigninText;
    // "BG/Button", shown while a claim is possible, and the note "BG/Des" shown otherwise.
    engine::Ref<engine::Node> buttonGroup;
    engine::Ref<engine::Text> des;
    // Where the tiles of days 1 to 6 go, and the card that takes the big tile of day 7.
    engine::Ref<engine::Node> signinParent;
    engine::Ref<engine::Node> card;
    // Where the big tile sits on the card.
    engine::Vec2 bigTileAt;

    // The plain claim.
    void OnBtnGetRewordClick();
    void OnBtnAdsGetRewordClick();
    // True while today's diamonds can be claimed.
    bool CanClaim() const { return canClaim_; }
    const SigninItem* Item(int day) const;

protected:
    void Create() override;
    void OnInit() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void Refresh(bool claimable);
    // Pays `times` the diamonds of the day to claim and moves on to the next day.
    void Claim(int times);

    std::map<int, std::unique_ptr<SigninItem>> items_;
    engine::Sequence bounce_;
    bool canClaim_ = false;
};

}  // namespace PUX_Cat
