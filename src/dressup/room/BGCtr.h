#pragma once

#include <memory>

#include "dressup/data/BodyJsonObject.h"
#include "dressup/data/RoomJsonObject.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace dressup {

// Holds the dressing view's background and the room's wall and floor, with their records.
class BGCtr : public engine::Component {
public:
    static inline engine::Ref<BGCtr> _instance;

    engine::Ref<engine::Image> bodyBgSprite;
    engine::Ref<engine::Image> roomBgSprite;
    engine::Ref<engine::Image> dibanSprite;
    // Taken from the images when left empty.
    std::shared_ptr<engine::Sprite> DefaultBodyBGSprite;
    std::shared_ptr<engine::Sprite> DefaultRoomBGSprite;
    std::shared_ptr<engine::Sprite> DefaultRoomDBSprite;

    std::shared_ptr<BodyJsonObject> CurrentBGJsonObject = std::make_shared<BodyJsonObject>();
    std::shared_ptr<RoomJsonObject> CurrentRoomBGJsonObject = std::make_shared<RoomJsonObject>();
    std::shared_ptr<RoomJsonObject> CurrentRoomDBJsonObject = std::make_shared<RoomJsonObject>();
    std::shared_ptr<BodyJsonObject> DefaultJsonObject;
    std::shared_ptr<RoomJsonObject> DefaultRoomBGObject;
    std::shared_ptr<RoomJsonObject> DefaultRoomDBObject;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangeBodyBG(std::shared_ptr<engine::Sprite> picture, std::shared_ptr<BodyJsonObject> record);
    void ChangeRoomBG(std::shared_ptr<engine::Sprite> picture, std::shared_ptr<RoomJsonObject> record);
    void ChangeDiBan(std::shared_ptr<engine::Sprite> picture, std::shared_ptr<RoomJsonObject> record);
    void SetBodyDefaultBG();
    // Restores the default wall and floor.
    void SetRoomDefault();

private:
    // The defaults are what shows before the first change, even when the images were wired late.
    void KeepDefaults();

    bool defaultsKept_ = false;
};

}  // namespace dressup
