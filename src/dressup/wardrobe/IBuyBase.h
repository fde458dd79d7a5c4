#pragma once

#include <memory>

#include "dressup/data/DataEnums.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace dressup {

// Anything the spend window or the video-unlock window can buy or unlock.
class IBuyBase {
public:
    virtual ~IBuyBase() = default;
    // Picture shown before buying; may be null.
    virtual std::shared_ptr<engine::Sprite> BuyIcon() = 0;
    // Picture shown after buying; may be null.
    virtual std::shared_ptr<engine::Sprite> BucceedIcon() = 0;
    virtual CoinType BuyType() = 0;
    // Grants the thing.
    virtual void OnClickBuySucceed() = 0;
    // The purchase failed or was cancelled.
    virtual void OnClickBuyFile() = 0;
    virtual std::shared_ptr<engine::Sprite> GetMySprite() = 0;
    // Scale of the picture in the window.
    virtual engine::Vec2 GetScale() = 0;
};

}  // namespace dressup
