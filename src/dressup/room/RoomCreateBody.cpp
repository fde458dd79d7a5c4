/*
 * Turns a click on a saved-look button into a body item in the room. The click passes its checks
 * first, then builds a record, creates the item from a prefab and gives it picture, layer and
 * place. The order matters: AutoSetPosAndScale measures the picture and derives the depth from the
 * sorting order, so both are set before it.
 */
#include "dressup/room/RoomCreateBody.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

#include "app/views/ViewMamager.h"
#include "dressup/data/DataManager.h"
#include "dressup/room/MyRayCast.h"
#include "dressup/room/RoomItem.h"
#include "dressup/room/RoomSpace.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace dressup {
namespace {

constexpr int kLimitReachedText = 100023;
constexpr float kStartScale = 0.5f;
constexpr engine::Vec3 kStartPosition{-3, -3, 0};
// Bodies are drawn above the furniture placed so far.
constexpr int kBodyLayerLift = 601;

}  // namespace

void RoomCreateBody::Awake() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Connect(this, [this] { OnClick(); });
}

void RoomCreateBody::OnClick() {
    engine::Node* node = GetNode();
    engine::Image* picture = node->ChildCount() > 0 ? node->GetChild(0)->GetComponent<engine::Image>() : nullptr;
    // A button without a picture, or one showing the "lock" sprite, places nothing.
    if (picture == nullptr || !picture->GetSprite() || picture->GetSprite()->Name() == "lock") return;
    engine::Node* parent = ParentTrans.Get();
    if (parent == nullptr) return;
    if (parent->ChildCount() >= kMostBodies) {
        if (auto* views = app::ViewMamager::instance.Get(); views && views->PopWindow_) views->PopWindow_->OnOpen(kLimitReachedText);
        return;
    }
    std::int16_t slot = 0;
    const std::string& name = node->Name();
    // Leading digits are enough, so "3b" reads as 3; a name without them or beyond 16 bits is
    // refused.
    if (std::from_chars(name.data(), name.data() + name.size(), slot).ec != std::errc{}) {
        spdlog::warn("the look button \"{}\" is not named after a slot", name);
        return;
    }
    auto record = std::make_shared<RoomJsonObject>();
    record->categoryId = RoomEquipTypeID::Body;
    // In a body record, ratio holds the look slot, which later picks the picture file.
    record->ratio = slot;
    record->repeatLimit = kMostBodies;

    engine::Node* body = ItemFactory::GetTemplate("Prefabs/BodyRoomItem", parent);
    auto* item = body ? body->GetComponent<RoomItem>() : nullptr;
    if (item == nullptr) return;
    item->myRoomJsonObject = record;
    body->SetLocalScale({kStartScale, kStartScale, 0});
    body->SetLocalPosition(kStartPosition);
    item->SetBodyImage(picture->GetSprite());
    auto& data = DataManager::Instance();
    // With LayerMaxIndex at 10 the body gets order 611, and the maximum moves on to 11.
    if (engine::SpriteRenderer* image = item->MyImage()) image->sortingOrder = data.LayerMaxIndex + kBodyLayerLift;
    ++data.LayerMaxIndex;
    item->AutoSetPosAndScale();
    // RoomItem::Start reads this flag, so it has to be set before that runs.
    item->startSelected = true;
    if (MyRayCast::instance) MyRayCast::instance->PlayerManagerCtr = true;
    // Moves x and y alone, keeping the z that AutoSetPosAndScale set. Without a free spot the body
    // stays at kStartPosition.
    if (const RoomSpace* space = RoomSpace::instance.Get())
        if (const auto spot = space->FreeSpot(*item)) body->SetLocalPosition({spot->x, spot->y, body->LocalPosition().z});
}

}  // namespace dressup
