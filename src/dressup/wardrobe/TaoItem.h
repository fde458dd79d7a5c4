#pragma once

#include <memory>
#include <vector>

#include "dressup/data/TaoJsonObject.h"
#include "dressup/wardrobe/IBuyBase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dressup {

// One suit card of the store lists: the suit's picture and members, its video progress while it
// is locked, and once unlocked the button that wears it or leads to where it is used.
class TaoItem : public engine::Component, public IBuyBase {
public:
    static constexpr int kProgressText = 100012;
    static constexpr int kWatchText = 100013;
    static constexpr int kWearAllText = 100017;
    static constexpr int kGotoText = 100018;
    static constexpr int kOwnedText = 100112;

    std::shared_ptr<TaoJsonObject> myTaoJsonObject;
    engine::Ref<engine::Image> childImage;
    engine::Ref<engine::Image> newImage;
    // The video-progress area, holding the progress text and the watch button.
    engine::Ref<engine::Node> watchAdsButton;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> watchAdsTipText;
    engine::Ref<engine::Button> dressButton;
    engine::Ref<engine::Button> jumpToUseViewButton;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> GotoDressText;
    engine::Ref<engine::Text> WearAllText;
    // Shown once the suit is unlocked.
    engine::Ref<engine::Node> ownedBadge;

    void SetSuit(std::shared_ptr<TaoJsonObject> suit) { myTaoJsonObject = std::move(suit); }
    void SetImage(std::shared_ptr<engine::Sprite> sprite);
    void SetNewImage(bool isNew);
    void SetText(int number);
    // Sets the buttons from the suit's video count.
    void RefreshItem();
    // Both hide the watch button.
    void SetButtonEnable();
    void WearAllButton();

    // Whether the player owns the suit (it is in the owned-suits file).
    bool IsOwned() const;
    // The suit's rewarded-video count.
    int VideoCount() const;

    void Start() override;

    std::shared_ptr<engine::Sprite> BuyIcon() override { return nullptr; }
    std::shared_ptr<engine::Sprite> BucceedIcon() override { return nullptr; }
    CoinType BuyType() override;
    // One completed video for the suit.
    void OnClickBuySucceed() override;
    void OnClickBuyFile() override;
    std::shared_ptr<engine::Sprite> GetMySprite() override;
    engine::Vec2 GetScale() override;

private:
    void WatchVideo();
    void Own();
    // Closes the store and slides to the view where the suit is used.
    void Jump();
};

}  // namespace dressup
