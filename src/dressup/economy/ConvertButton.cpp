/*
 * Runs a diamonds-for-coins exchange in two steps. A click checks the balance and hands the price
 * and this object to the spend window; the coins are added when OnClickBuySucceed is called back.
 */
#include "dressup/economy/ConvertButton.h"

#include <spdlog/spdlog.h>

#include "app/views/ReturnButton.h"
#include "app/views/ViewMamager.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/wardrobe/PayController.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"

namespace dressup {

void ConvertButton::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.Connect([self = engine::Ref<ConvertButton>(this)] {
            if (self) self->OnClick();
        });
}

void ConvertButton::OnClick() {
    // A balance equal to the price is enough: 50 diamonds cover a price of 50, 49 do not.
    if (DataManager::Instance().Diamond() < diamondNum) {
        if (app::ViewMamager* views = app::ViewMamager::instance.Get(); views != nullptr && views->PopWindow_)
            views->PopWindow_->OnOpen(kNotEnoughDiamondsText);
        return;
    }
    PayController* pay = PayController::_instance.Get();
    // Tested before the back event is raised, so the store stays open when no spend window exists.
    if (pay == nullptr) {
        spdlog::warn("no spend window for the exchange");
        return;
    }
    EventManager& events = EventManager::Instance();
    // Back is raised before the cancel button registers, so it cannot act on that new entry.
    events.OnAndroidReturn();
    if (auto* cancel = pay->NoBuyButton ? pay->NoBuyButton->GetComponent<app::ReturnButton>() : nullptr) cancel->Register();
    events.OnClickPayGrid(diamondNum, this);
}

void ConvertButton::OnClickBuySucceed() {
    DataManager& data = DataManager::Instance();
    data.SetCoin(data.Coin() + coinNum);
    // Only coins change here; the diamond balance is announced as it stands.
    EventManager::Instance().OnDiamondChange(data.Diamond());
}

std::shared_ptr<engine::Sprite> ConvertButton::GetMySprite() { return engine::Sprite::Load(kCoinPicture); }

}  // namespace dressup
