/*
 * Takes a price and a thing from the pay-grid event, shows them in the spend window and, on the
 * buy button, compares the balance with the price. Between those two steps the offer lives in
 * pendingPrice_, pendingThing_ and pendingOwner_, and a new event overwrites it. A refusal keeps
 * the offer, so the player can press buy again after topping up, while a success clears it before
 * the money is taken and the thing is granted.
 */
#include "dressup/wardrobe/PayController.h"

#include <spdlog/spdlog.h>

#include "app/loading/TextManager.h"
#include "app/views/ReturnButton.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "platform/core/Node.h"

namespace dressup {
namespace {

constexpr int kNotEnoughDiamondsText = 100107;
constexpr int kNotEnoughCoinsText = 100108;

// An empty button, or one without a ReturnButton, is skipped, and one already registered is not
// registered a second time.
void Register(const engine::Ref<engine::Button>& button) {
    auto* back = button ? button->GetComponent<app::ReturnButton>() : nullptr;
    if (back != nullptr && !back->IsRegistered()) back->Register();
}

void ShowPicture(const engine::Ref<engine::Image>& image, IBuyBase& thing, std::shared_ptr<engine::Sprite> icon) {
    if (!image) return;
    const engine::Vec2 scale = thing.GetScale();
    image->GetNode()->SetLocalScale({scale.x, scale.y, 1});
    // A null icon falls back to the thing's own sprite, so a thing needs no separate art for the
    // window.
    image->SetSprite(icon ? std::move(icon) : thing.GetMySprite());
}

}  // namespace

void PayController::Start() {
    _instance = this;
    EventManager::Instance().OnClickPayGridEvent.Connect<&PayController::OnClickPayGrid>(this);
    coinSprite = engine::Sprite::Load(kCoinSprite);
    diamondSprite = engine::Sprite::Load(kDiamondSprite);
    if (BuyButton)
        BuyButton->onClick.Connect([self = engine::Ref<PayController>(this)] {
            if (self) self->Confirm();
        });
}

void PayController::OnDestroy() {
    // Exists is asked first, since this component may be destroyed after the hub is gone.
    if (EventManager::Exists()) EventManager::Instance().OnClickPayGridEvent.Disconnect<&PayController::OnClickPayGrid>(this);
}

void PayController::OnClickPayGrid(int price, IBuyBase* thing) {
    if (thing == nullptr) return;
    pendingPrice_ = price;
    pendingThing_ = thing;
    pendingOwner_ = dynamic_cast<engine::Object*>(thing);
    windowTween.PlayForward();
    // The back key closes the window whoever opened it (the exchange registers it first).
    Register(NoBuyButton);
    ShowPicture(showImage, *thing, thing->BuyIcon());
    if (PriceText) PriceText->SetText(std::to_string(price));
    if (coinImage) coinImage->SetSprite(thing->BuyType() == CoinType::Diamond ? diamondSprite : coinSprite);
}

bool PayController::HasPending() const {
    if (pendingThing_ == nullptr) return false;
    // A thing that is a scene object must still exist.
    return pendingOwner_.Get() != nullptr || dynamic_cast<engine::Object*>(pendingThing_) == nullptr;
}

void PayController::Confirm() {
    if (!HasPending()) return;
    // The reference stays usable after pendingThing_ is cleared below; the success picture and the
    // final grant rely on that.
    IBuyBase& thing = *pendingThing_;
    const bool diamonds = thing.BuyType() == CoinType::Diamond;
    DataManager& data = DataManager::Instance();
    const int balance = diamonds ? data.Diamond() : data.Coin();
    // A price equal to the balance passes: 50 coins buy a thing at 50 and leave 0, while 49 open
    // the low-balance pop-up.
    if (balance < pendingPrice_) {
        Register(BuyFailClose);
        if (BuyFailText) {
            const int number = diamonds ? kNotEnoughDiamondsText : kNotEnoughCoinsText;
            BuyFailText->SetText(app::TextManager::Instance()(number, BuyFailText.Get()));
        }
        BuyFail.PlayForward();
        if (OpenGold) OpenGold->SetIsOn(true);
        return;
    }
    // Taken before the grant, so a second tap cannot buy twice.
    pendingThing_ = nullptr;
    pendingOwner_ = nullptr;
    if (diamonds)
        data.SetDiamond(balance - pendingPrice_);
    else
        data.SetCoin(balance - pendingPrice_);
    ShowPicture(autoSprite, thing, thing.BucceedIcon());
    EventManager::Instance().OnAndroidReturn();
    payAnimSuced.PlayForward();
    Register(paySucedauto);
    windowTween.PlayBackwards();
    thing.OnClickBuySucceed();
}

}  // namespace dressup
