#pragma once

#include <memory>

#include "dressup/data/BodyJsonObject.h"
#include "dressup/wardrobe/IBuyBase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace dressup {

// One wardrobe cell: the item's thumbnail with its lock and "new" badges.
class BodySmallItem : public engine::Component, public IBuyBase {
public:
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

    // The cell is locked exactly while its lock badge is enabled.
    bool IsLocked() const;
    void SetLockImage(bool locked);
    void SetCatLockImage(bool locked);
    void SetNew(bool isNew);
    void SetChildImage(std::shared_ptr<engine::Sprite> sprite);

    std::shared_ptr<engine::Sprite> BuyIcon() override { return nullptr; }
    std::shared_ptr<engine::Sprite> BucceedIcon() override { return nullptr; }
    CoinType BuyType() override;
    void OnClickBuySucceed() override;
    void OnClickBuyFile() override {}
    std::shared_ptr<engine::Sprite> GetMySprite() override;
    engine::Vec2 GetScale() override { return {1, 1}; }
};

}  // namespace dressup
