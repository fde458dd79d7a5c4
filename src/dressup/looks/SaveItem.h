#pragma once

#include <memory>
#include <optional>

#include "dressup/data/JsonManager.h"
#include "dressup/wardrobe/IBuyBase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace dressup {

// One look save slot of the dressing view: its button in the row, its own small doll
// ("Player (1)") wearing the look saved in it, and the miniature its camera draws of that doll.
class SaveItem : public engine::Component, public IBuyBase {
public:
    static constexpr const char* kLockSprite = "lock";
    static constexpr const char* kLockKey = "LockBody";
    static constexpr const char* kPriceKey = "BodySavePrice";

    short saveID = 1;
    engine::Ref<engine::Node> TargetRenderTextureTransform;
    // Draws the slot's doll; the miniature shows what it sees.
    engine::Ref<engine::Camera> dollCamera;
    engine::Ref<engine::RawImage> miniature;

    void Start() override;

    // Composes the slot's doll from the look file of slot n (this slot only, or any slot while
    // none is selected yet).
    void Init(int n);
    // Selects this slot and dresses the main doll in its look; with `wear`, in that look instead
    // (the look kept from the last visit).
    void UpdateFun(std::optional<BodyList> wear = std::nullopt);
    engine::Routine UpdateBody(short id, std::optional<BodyList> wear = std::nullopt);
    // Still locked.
    bool GetState() const;
    // This locked slot is the next one that may be unlocked.
    bool CanLock() const;
    // The slot's doll back to the default look.
    void Reset();
    // A slot tap: select, offer the unlock video, or nothing.
    void OnClickButton();
    // Draws the slot's doll into its miniature now.
    void RefreshMiniature();
    const BodyList& Look() const { return look_; }

    std::shared_ptr<engine::Sprite> BuyIcon() override;
    std::shared_ptr<engine::Sprite> BucceedIcon() override;
    CoinType BuyType() override { return saveID > 4 ? CoinType::Diamond : CoinType::Gold; }
    void OnClickBuySucceed() override;
    void OnClickBuyFile() override;
    std::shared_ptr<engine::Sprite> GetMySprite() override { return BucceedIcon(); }
    engine::Vec2 GetScale() override { return {0.8f, 1}; }

    engine::Image* StateImage() const { return stateImage_.Get(); }
    engine::Node* DollDisplay() const { return dollDisplay_.Get(); }

private:
    void FindParts();

    BodyList look_;
    engine::Ref<engine::Image> stateImage_;
    engine::Ref<engine::Node> dollDisplay_;
};

}  // namespace dressup
