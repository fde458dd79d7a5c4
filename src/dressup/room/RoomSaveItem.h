#pragma once

#include <memory>

#include "dressup/data/JsonManager.h"
#include "dressup/wardrobe/IBuyBase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "platform/ui/Image.h"

namespace dressup {

// One room save slot: a button showing a miniature of the room saved in it. Tapping an unlocked
// slot loads its room; a locked one offers a video to unlock it.
class RoomSaveItem : public engine::Component, public IBuyBase {
public:
    static constexpr float kDefaultSelectSeconds = 1.3f;
    static constexpr const char* kPriceKey = "RoomSavePrice";

    short saveID = 1;
    // The miniature's wall and floor, shown once the slot holds a room.
    engine::Ref<engine::Image> previewWall;
    engine::Ref<engine::Image> previewFloor;
    std::shared_ptr<engine::Sprite> defaultWall;
    std::shared_ptr<engine::Sprite> defaultFloor;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Places the slot's saved room into the live room (when this slot is the selected one).
    void Init(int slot);
    // Rebuilds the miniature from the slot's file, when this slot is the selected one or none is.
    void RefreshPreview(int slot);
    // The slot as it was last read.
    const RoomList& Records() const { return records_; }
    engine::Node* PreviewRoot() const;
    engine::Image* StateImage() const { return image_.Get(); }

    void OnClickButton();

    std::shared_ptr<engine::Sprite> BuyIcon() override;
    std::shared_ptr<engine::Sprite> BucceedIcon() override;
    CoinType BuyType() override;
    void OnClickBuySucceed() override;
    void OnClickBuyFile() override;
    std::shared_ptr<engine::Sprite> GetMySprite() override;
    engine::Vec2 GetScale() override;

private:
    engine::Routine LoadRoutine();
    engine::Routine DrawOnceTheCatalogueIsIn();
    void DrawPreview();
    void PlacePreview(const RoomJsonObject& record);
    void ShowPreviewBackground(bool saved);

    engine::Ref<engine::Image> image_;
    RoomList records_;
    bool registered_ = false;
};

}  // namespace dressup
