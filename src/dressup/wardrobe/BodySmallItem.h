#pragma once

#include <memory>
#include <string>

#include "dressup/data/BodyJsonObject.h"
#include "dressup/wardrobe/IBuyBase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace dressup {

// One wardrobe cell: the item's thumbnail with its lock and "new" badges. A tap wears the item,
// takes it off, or opens the video offer while the cell is locked.
class BodySmallItem : public engine::Component, public IBuyBase {
public:
    static constexpr int kCatLevelText = 100026;

    std::shared_ptr<BodyJsonObject> MyDataFormJson;
    // True while the item is not worn from this cell.
    bool State = true;
    engine::Ref<engine::Image> childImage;
    engine::Ref<engine::Image> background;
    std::shared_ptr<engine::Sprite> selectImage;
    std::shared_ptr<engine::Sprite> noSelectImage;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Image> newImage;
    engine::Ref<engine::Image> mask;
    engine::Ref<engine::Button> button;

    void Awake() override;

    // The cell is locked exactly while its lock badge is enabled.
    bool IsLocked() const;
    // Wears or takes off the item; a locked cell asks for a video instead.
    void OnClickButton();
    // Cat cells ignore `locked` and follow the cat house's highest cat level.
    void SetLockImage(bool locked);
    // Enables or disables the lock badge only.
    void SetCatLockImage(bool locked);
    void SetNew(bool isNew);
    void SetChildImage(std::shared_ptr<engine::Sprite> sprite);

    std::shared_ptr<engine::Sprite> BuyIcon() override { return nullptr; }
    std::shared_ptr<engine::Sprite> BucceedIcon() override { return nullptr; }
    CoinType BuyType() override;
    // The unlock after a completed video.
    void OnClickBuySucceed() override;
    void OnClickBuyFile() override {}
    std::shared_ptr<engine::Sprite> GetMySprite() override;
    engine::Vec2 GetScale() override { return {1, 1}; }

    // The property key the video offer reports for this item's category ("sanjian_shangyi").
    static std::string UnlockPropertyKey(const BodyJsonObject& item);

private:
    void OnTap();
    void Wear();
    // False when the doll's part must stay (the fixed parts): nothing changes then.
    bool TakeOff();
    // Back to "not worn" without touching the doll: another cell took the slot.
    void Deselect();
    void AskForVideo();
    void ShowCatLevelNeeded() const;
    void ApplyCatLevel();
    void ShowBackground(bool worn);

    // A cat not yet earned: a tap only tells which level unlocks it.
    bool catLocked_ = false;
};

}  // namespace dressup
