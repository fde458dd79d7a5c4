#pragma once

#include <memory>

#include "dressup/wardrobe/IBuyBase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace dressup {

// The spend window: confirms spending coins or diamonds on a buyable thing announced on the event
// hub, refuses (and says so) when the balance cannot cover the price, and pops up on success.
class PayController : public engine::Component {
public:
    static inline engine::Ref<PayController> _instance;

    static constexpr const char* kCoinSprite = "StaticImage/Gold";
    static constexpr const char* kDiamondSprite = "StaticImage/Diamond";

    // Opens (played forwards) and closes (played backwards) the window.
    engine::Tween windowTween;
    engine::Ref<engine::Button> BuyButton;
    // Closes the window through the back stack (it carries a ReturnButton).
    engine::Ref<engine::Button> NoBuyButton;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::Image> showImage;
    engine::Ref<engine::Image> coinImage;
    std::shared_ptr<engine::Sprite> coinSprite;
    std::shared_ptr<engine::Sprite> diamondSprite;
    engine::Tween payAnimSuced;
    engine::Ref<engine::Button> paySucedauto;
    engine::Ref<engine::Image> autoSprite;
    engine::Tween BuyFail;
    // The low-balance pop-up's close button and its words (which currency is short).
    engine::Ref<engine::Button> BuyFailClose;
    engine::Ref<engine::Text> BuyFailText;
    engine::Ref<engine::Toggle> OpenGold;
    engine::Ref<engine::Toggle> Shop;

    void Start() override;
    void OnDestroy() override;

    // Opens the window offering `thing` for `price`.
    void OnClickPayGrid(int price, IBuyBase* thing);
    // Spends the price and grants the thing, or shows the low-balance pop-up.
    void Confirm();

private:
    bool HasPending() const;

    int pendingPrice_ = 0;
    IBuyBase* pendingThing_ = nullptr;
    // Set when the thing is a scene object, so a destroyed one reads as gone.
    engine::Ref<engine::Object> pendingOwner_;
};

}  // namespace dressup
