#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/views/ViewMamager.h"
#include "dressup/data/DataManager.h"
#include "dressup/room/BGCtr.h"
#include "dressup/room/MyRayCast.h"
#include "dressup/room/RoomBodyPicture.h"
#include "dressup/room/RoomItem.h"
#include "dressup/room/RoomSpace.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/Node.h"

namespace dressup {
namespace {

constexpr int kLimitReachedText = 100023;
constexpr float kItemStartScale = 0.5f;
constexpr float kBodyStartScale = 0.25f;

void ShowTip(int number) {
    auto* views = app::ViewMamager::instance.Get();
    if (views == nullptr || !views->PopWindow_) {
        spdlog::warn("no tip window for text {}", number);
        return;
    }
    views->PopWindow_->OnOpen(number);
}

// A wall or floor picture; without one the default wall and floor come back.
void ShowWallOrFloor(const std::shared_ptr<RoomJsonObject>& record) {
    BGCtr* backgrounds = BGCtr::_instance.Get();
    if (backgrounds == nullptr) return;
    auto sprite = ItemFactory::GetBodySprite(*record);
    if (!sprite) {
        backgrounds->SetRoomDefault();
        spdlog::info("can not get sprit from id :{};   type :{}", record->dressupId,
                     static_cast<int>(record->categoryId));
        return;
    }
    if (record->categoryId == RoomEquipTypeID::墙面)
        backgrounds->ChangeRoomBG(std::move(sprite), record);
    else
        backgrounds->ChangeDiBan(std::move(sprite), record);
}

// Farther than this from the room's middle is no place at all (the room is some 20 units wide).
constexpr float kFarAway = 1000;

// Numbers a damaged save can hold that nothing could draw: no place, no size. Places merely off
// the screen are brought into view once the item stands.
void MendNumbers(RoomJsonObject& record) {
    if (!std::isfinite(record.xPos) || std::fabs(record.xPos) > kFarAway) record.xPos = 0;
    if (!std::isfinite(record.yPos) || std::fabs(record.yPos) > kFarAway) record.yPos = 0;
    if (!std::isfinite(record.myScale)) record.myScale = kItemStartScale;
}

void ApplySavedScaleAndFlip(RoomItem& item, const RoomJsonObject& record) {
    item.GetNode()->SetLocalScale({record.myScale, record.myScale, record.myScale});
    if (engine::SpriteRenderer* image = item.MyImage()) image->flipX = record.FlipDir != 0;
}

// A restored item keeps its layer, and later items go above it.
void KeepLayer(RoomItem& item, int layerIndex) {
    if (engine::SpriteRenderer* image = item.MyImage()) image->sortingOrder = layerIndex;
    auto& data = DataManager::Instance();
    data.LayerMaxIndex = std::max(data.LayerMaxIndex, layerIndex);
}

// A new item starts selected, and the next tap anywhere hides its frame.
void MarkJustPlaced(RoomItem& item) {
    item.startSelected = true;
    if (MyRayCast::instance) MyRayCast::instance->PlayerManagerCtr = true;
}

// New items go where they cover nothing when the room has such a place; any item stays in view.
void FitIntoRoom(RoomItem& item, bool isNew) {
    const RoomSpace* space = RoomSpace::instance.Get();
    if (space == nullptr) return;
    // The scale the item will have once the per-frame limits apply.
    const float low = item.isBody ? 0.4f : 0.3f;
    const float high = item.isBody ? 0.7f : 1.0f;
    const engine::Vec3 scale = item.GetNode()->LocalScale();
    item.GetNode()->SetLocalScale({std::clamp(scale.x, low, high), std::clamp(scale.y, low, high), 0});
    if (isNew) {
        if (const auto spot = space->FreeSpot(item)) {
            const engine::Vec3 at = item.GetNode()->LocalPosition();
            item.GetNode()->SetLocalPosition({spot->x, spot->y, at.z});
        }
    }
    space->KeepInView(item);
}

RoomItem* Instantiate(const char* path, engine::Node* parent, const std::shared_ptr<RoomJsonObject>& record,
                      float startScale) {
    engine::Node* node = ItemFactory::GetTemplate(path, parent);
    auto* item = node ? node->GetComponent<RoomItem>() : nullptr;
    if (item == nullptr) return nullptr;
    item->myRoomJsonObject = record;
    node->SetLocalScale({startScale, startScale, 0});
    node->SetLocalPosition({record->xPos, record->yPos, 0});
    return item;
}

void CreateItem(engine::Node* parent, const std::shared_ptr<RoomJsonObject>& record) {
    auto sprite = ItemFactory::GetBodySprite(*record);
    if (!sprite) {
        spdlog::warn("room item {} has no picture; it is left out", record->dressupId);
        return;
    }
    RoomItem* item = Instantiate("Prefabs/RoomItem", parent, record, kItemStartScale);
    if (item == nullptr) return;
    if (engine::SpriteRenderer* image = item->MyImage()) image->SetSprite(std::move(sprite));
    const bool isNew = record->layerIndex == 0;
    if (isNew)
        item->BringToFront();
    else
        KeepLayer(*item, record->layerIndex);
    item->AutoSetPosAndScale();
    ApplySavedScaleAndFlip(*item, *record);
    if (isNew) MarkJustPlaced(*item);
    FitIntoRoom(*item, isNew);
}

void CreateBody(engine::Node* room, const std::shared_ptr<RoomJsonObject>& record) {
    engine::Node* bodies = room ? room->FindChild("Body") : nullptr;
    if (bodies == nullptr) return;
    RoomItem* item = Instantiate("Prefabs/BodyRoomItem", bodies, record, kBodyStartScale);
    if (item == nullptr) return;
    if (auto picture = LoadBodyPicture(record->ratio))
        item->SetBodyImage(std::move(picture));
    else if (engine::BoxCollider* collider = item->Collider())
        // Kept for the saved room, since the look may be saved again; an unseen item takes no taps.
        collider->SetEnabled(false);
    const bool isNew = record->layerIndex == 0;
    if (!isNew) KeepLayer(*item, record->layerIndex);
    ApplySavedScaleAndFlip(*item, *record);
    if (isNew) MarkJustPlaced(*item);
    item->AutoSetPosAndScale();
    FitIntoRoom(*item, isNew);
}

}  // namespace

void PlayerManager::RoomChangeImage(std::shared_ptr<RoomJsonObject> item) {
    if (!item) return;
    const auto record = item->Clone();
    MendNumbers(*record);
    if (record->categoryId == RoomEquipTypeID::墙面) {
        ShowWallOrFloor(record);
        return;
    }
    if (record->categoryId == RoomEquipTypeID::地板) ShowWallOrFloor(record);

    auto& parents = DataManager::Instance().RoomBodyEquipToTransform();
    const auto found = parents.find(record->categoryId);
    if (found == parents.end() || !found->second) return;
    engine::Node* parent = found->second.Get();

    if (parent->ChildCount() < record->repeatLimit) {
        if (record->categoryId == RoomEquipTypeID::Body)
            CreateBody(RoomTransform.Get(), record);
        else
            CreateItem(parent, record);
    } else if (record->repeatLimit == 1) {
        if (auto* image = parent->GetChild(0)->GetComponent<engine::SpriteRenderer>())
            image->SetSprite(ItemFactory::GetBodySprite(*record));
    } else if (record->layerIndex == 0) {
        // A restored room that holds too many is cut short without a word: the player did nothing.
        ShowTip(kLimitReachedText);
    }
}

const std::vector<std::shared_ptr<RoomJsonObject>>& PlayerManager::RoomCurrentSaveJson() {
    currentRoom_.clear();
    if (RoomTransform) {
        for (RoomItem* item : RoomTransform->GetComponentsInChildren<RoomItem>()) {
            if (!item->myRoomJsonObject || item->GetNode()->IsDestroyPending()) continue;
            item->SaveDynamicData();
            currentRoom_.push_back(item->myRoomJsonObject->Clone());
        }
    }
    if (BGCtr* backgrounds = BGCtr::_instance.Get()) {
        currentRoom_.push_back(backgrounds->CurrentRoomBGJsonObject->Clone());
        currentRoom_.push_back(backgrounds->CurrentRoomDBJsonObject->Clone());
    }
    return currentRoom_;
}

}  // namespace dressup
