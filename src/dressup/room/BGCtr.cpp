/*
 * Each change puts a picture on one of three images and stores the record that goes with it, so
 * the two stay in step. The defaults are kept before the first change, and the resets bring them
 * back through the same change methods.
 */
#include "dressup/room/BGCtr.h"

namespace dressup {
namespace {

void Show(const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> picture) {
    if (image) image->SetSprite(std::move(picture));
}

std::shared_ptr<engine::Sprite> SpriteOf(const engine::Ref<engine::Image>& image) {
    return image ? image->GetSprite() : nullptr;
}

}  // namespace

void BGCtr::Awake() { _instance = this; }

void BGCtr::Start() { KeepDefaults(); }

// Runs once, from Start or an earlier change or reset; later calls return at once, so a changed
// picture cannot become the default.
void BGCtr::KeepDefaults() {
    if (defaultsKept_) return;
    defaultsKept_ = true;
    if (!DefaultBodyBGSprite) DefaultBodyBGSprite = SpriteOf(bodyBgSprite);
    if (!DefaultRoomBGSprite) DefaultRoomBGSprite = SpriteOf(roomBgSprite);
    if (!DefaultRoomDBSprite) DefaultRoomDBSprite = SpriteOf(dibanSprite);
    // Default and current share one object here, so editing a current record in place would alter
    // the default too.
    DefaultJsonObject = CurrentBGJsonObject;
    DefaultRoomBGObject = CurrentRoomBGJsonObject;
    DefaultRoomDBObject = CurrentRoomDBJsonObject;
}

void BGCtr::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void BGCtr::ChangeBodyBG(std::shared_ptr<engine::Sprite> picture, std::shared_ptr<BodyJsonObject> record) {
    KeepDefaults();
    Show(bodyBgSprite, std::move(picture));
    CurrentBGJsonObject = std::move(record);
}

// The record must not be null: RoomCurrentSaveJson clones the wall and floor records without a
// check.
void BGCtr::ChangeRoomBG(std::shared_ptr<engine::Sprite> picture, std::shared_ptr<RoomJsonObject> record) {
    KeepDefaults();
    Show(roomBgSprite, std::move(picture));
    CurrentRoomBGJsonObject = std::move(record);
}

void BGCtr::ChangeDiBan(std::shared_ptr<engine::Sprite> picture, std::shared_ptr<RoomJsonObject> record) {
    KeepDefaults();
    Show(dibanSprite, std::move(picture));
    CurrentRoomDBJsonObject = std::move(record);
}

void BGCtr::SetBodyDefaultBG() {
    // The arguments below are copied before ChangeBodyBG runs, so its own KeepDefaults would come
    // too late for a reset before Start.
    KeepDefaults();
    ChangeBodyBG(DefaultBodyBGSprite, DefaultJsonObject);
}

void BGCtr::SetRoomDefault() {
    KeepDefaults();
    ChangeRoomBG(DefaultRoomBGSprite, DefaultRoomBGObject);
    ChangeDiBan(DefaultRoomDBSprite, DefaultRoomDBObject);
}

}  // namespace dressup
