/*
 * Runs one room save slot: its miniature, its unlock offer and loading its room. Start registers
 * the slot number and waits for the catalogue before drawing the miniature, and a save event
 * redraws it. A click on a usable slot selects it, reads its file into records_ and rebuilds the
 * room from them. The miniature and the room both go through CheckedRoom and share records_.
 * SelectRoomSaveID in DataManager, where -1 means no selection, decides whether a slot may load or
 * redraw.
 */
#include "dressup/room/RoomSaveItem.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/economy/AdsTipWindow.h"
#include "dressup/looks/SelectBodySave.h"
#include "dressup/room/BGCtr.h"
#include "dressup/room/ClearRoom.h"
#include "dressup/room/MyRayCast.h"
#include "dressup/room/RoomBodyPicture.h"
#include "dressup/room/RoomButtonState.h"
#include "dressup/room/RoomFileCheck.h"
#include "dressup/room/RoomItem.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

namespace dressup {
namespace {

constexpr float kPreviewScale = 0.5f;

void ResetRoomBackground() {
    if (BGCtr::_instance) BGCtr::_instance->SetRoomDefault();
}

void PlaceAll(const RoomList& records) {
    PlayerManager* manager = PlayerManager::Instance.Get();
    if (manager == nullptr) return;
    // Records are placed in file order.
    for (const auto& record : records) manager->RoomChangeImage(record);
}

// Raises the maximum and does not lower it, so items added later are layered above the restored
// ones.
void RaiseLayerMax(int layerIndex) {
    auto& data = DataManager::Instance();
    data.LayerMaxIndex = std::max(data.LayerMaxIndex, layerIndex);
}

}  // namespace

void RoomSaveItem::Awake() {
    image_ = GetComponent<engine::Image>();
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Connect(this, [this] { OnClickButton(); });
}

void RoomSaveItem::Start() {
    ItemFactory::Instance().RoomSaveItems.emplace_back(this);
    EventManager::Instance().SaveRoomJsonEvent.Connect(this, [this](int slot) { RefreshPreview(slot); });
    auto& roots = DataManager::Instance().RoomIDAndTargetParent();
    if (roots.contains(saveID)) {
        // A slot that cannot be told apart from another stays out of the row.
        spdlog::error("two room save slots share a number-----{}", saveID);
        return;
    }
    roots[saveID] = PreviewRoot();
    // Marks that this slot owns the map entry. A slot with a duplicate number stays unregistered,
    // so it ignores clicks and does not erase the other slot's entry in OnDestroy.
    registered_ = true;
    StartCoroutine(DrawOnceTheCatalogueIsIn());
    // The callback captures nothing and sets slot 1, whichever slot started it.
    Invoke(kDefaultSelectSeconds, [] { DataManager::Instance().SelectRoomSaveID = 1; });
}

void RoomSaveItem::OnDestroy() {
    // Leaving the scene drops the runtime state first; it must not come back for this.
    if (registered_ && DataManager::Exists()) DataManager::Instance().RoomIDAndTargetParent().erase(saveID);
}

engine::Node* RoomSaveItem::PreviewRoot() const { return GetNode()->ChildCount() > 0 ? GetNode()->GetChild(0) : nullptr; }

void RoomSaveItem::OnClickButton() {
    if (!registered_ || !image_) return;
    const auto& sprite = image_->GetSprite();
    // The sprite's name is the slot's state: "lock" opens the offer, "bg" loads the room, and any
    // other name leaves the click without effect.
    const std::string state = sprite ? sprite->Name() : std::string();
    if (state == "lock") {
        AdsTipWindow* offer = AdsTipWindow::Instance.Get();
        if (offer == nullptr) {
            spdlog::warn("no video-unlock window for room slot {}", saveID);
            return;
        }
        SelectBodySave* looks = SelectBodySave::_instance.Get();
        // The unlock itself happens in the callback, OnClickBuySucceed, not here.
        offer->OnOpen([this] { OnClickBuySucceed(); }, looks ? looks->selectBg : nullptr, "sanjian", "RoomSaveItem",
                      std::to_string(saveID));
        return;
    }
    if (state != "bg") return;
    // Has to come before Init, which loads nothing while a different slot is selected.
    DataManager::Instance().SelectRoomSaveID = saveID;
    if (RoomButtonState* states = RoomButtonState::instance.Get()) states->ChangeSelectButton(image_.Get());
    // Init fills records_, which LoadRoutine places again after clearing the room.
    Init(saveID);
    StartCoroutine(LoadRoutine());
    // The remembered item belonged to the room that is being replaced.
    if (MyRayCast::instance) MyRayCast::instance->beforeItem = nullptr;
}

void RoomSaveItem::Init(int slot) {
    const short selected = DataManager::Instance().SelectRoomSaveID;
    // With slot 2 selected, Init(3) resets the background and leaves records_ as it was.
    if (selected != -1 && selected != slot) {
        ResetRoomBackground();
        return;
    }
    RoomList saved;
    JsonManager::Instance().ReadRoomItemJson(slot, saved);
    records_ = CheckedRoom(saved);
    PlaceAll(records_);
    ResetRoomBackground();
}

engine::Routine RoomSaveItem::LoadRoutine() {
    // Clears the room, including what Init has just placed, and fills it again a frame later.
    // records_ is read after the wait, so a redraw of the miniature in between would change what
    // is placed.
    if (PlayerManager* manager = PlayerManager::Instance.Get()) ClearRoom::ClearRoomFunction(manager->RoomTransform.Get());
    co_await engine::NextFrame{};
    // The default comes first, so it cannot cover what the records bring.
    ResetRoomBackground();
    PlaceAll(records_);
}

engine::Routine RoomSaveItem::DrawOnceTheCatalogueIsIn() {
    // The slots start with the scene, before the loading has read the room catalogue.
    auto loaded = [] { return DataManager::Exists() && !DataManager::Instance().RoomJson().Empty(); };
    // Before this, CheckedRoom would find no catalogue entry and leave out all the furniture. The
    // condition is a named local, so it lives in the coroutine's frame throughout the wait.
    co_await engine::WaitUntil{loaded};
    DrawPreview();
}

void RoomSaveItem::RefreshPreview(int slot) {
    const short selected = DataManager::Instance().SelectRoomSaveID;
    // The save event carries a slot number and reaches every listening slot; those it does not
    // concern return here.
    if (slot != saveID || (selected != -1 && selected != saveID)) return;
    DrawPreview();
}

// Old items are destroyed at once rather than later, because PlacePreview counts a layer's
// children against the limit and would take leftovers for placed items.
void RoomSaveItem::DrawPreview() {
    // The miniature is drawn afresh from the file.
    if (engine::Node* root = PreviewRoot())
        for (RoomItem* item : root->GetComponentsInChildren<RoomItem>(true)) engine::Object::DestroyImmediate(item->GetNode());
    RoomList saved;
    const bool found = JsonManager::Instance().ReadRoomItemJson(saveID, saved);
    // Runs before the early return, so a slot without a file also hides its wall and floor.
    ShowPreviewBackground(found);
    if (!found) return;
    records_ = CheckedRoom(saved);
    for (const auto& record : records_) PlacePreview(*record);
}

void RoomSaveItem::ShowPreviewBackground(bool saved) {
    for (auto [image, fallback] : {std::pair{previewWall, defaultWall}, std::pair{previewFloor, defaultFloor}}) {
        if (!image) continue;
        image->GetNode()->SetActive(saved);
        // The default is set on each redraw, so a wall from the previous drawing does not linger
        // when the new file has none.
        image->SetSprite(fallback);
    }
}

// Shows one record in the miniature. Layers are found by category name under the preview root, and
// a record whose layer is absent is skipped.
void RoomSaveItem::PlacePreview(const RoomJsonObject& record) {
    if (record.categoryId == RoomEquipTypeID::墙面 || record.categoryId == RoomEquipTypeID::地板) {
        // Not an item: the miniature's own wall or floor shows it.
        const auto& image = record.categoryId == RoomEquipTypeID::墙面 ? previewWall : previewFloor;
        // Without a sprite the default picture stays.
        if (auto sprite = ItemFactory::GetBodySprite(record); image && sprite) image->SetSprite(std::move(sprite));
        return;
    }
    engine::Node* root = PreviewRoot();
    engine::Node* layer = root ? root->FindChild(RoomEquipTypeName(record.categoryId)) : nullptr;
    if (layer == nullptr) return;
    if (layer->ChildCount() >= record.repeatLimit) {
        // For a category limited to one, a later record replaces the picture of the item already
        // there; with a limit of 3, a fourth record is dropped. A limit of 1 reaches this point
        // with at least one child, so GetChild(0) exists.
        if (record.repeatLimit == 1)
            if (auto* first = layer->GetChild(0)->GetComponent<engine::SpriteRenderer>())
                first->SetSprite(ItemFactory::GetBodySprite(record));
        return;
    }
    const bool body = record.categoryId == RoomEquipTypeID::Body;
    engine::Node* node = ItemFactory::GetTemplate(body ? "Prefabs/BodyRoomItem" : "Prefabs/RoomSaveItem", layer);
    auto* item = node ? node->GetComponent<RoomItem>() : nullptr;
    if (item == nullptr) return;
    // The item gets a record of its own, so SaveDynamicData on it would not write into records_.
    item->myRoomJsonObject = body ? record.Clone() : std::make_shared<RoomJsonObject>(record);
    auto sprite = body ? LoadBodyPicture(record.ratio) : ItemFactory::GetBodySprite(record);
    if (engine::SpriteRenderer* renderer = item->MyImage()) {
        // The picture has to be in place before AutoSetPosAndScale measures it.
        renderer->SetSprite(std::move(sprite));
        renderer->flipX = record.FlipDir != 0;
    }
    // The miniature shows each item at its saved size.
    const float scale = std::clamp(record.myScale, body ? 0.4f : 0.3f, body ? 0.7f : 1.0f);
    // The limits match those in RoomItem::Update: a saved 1.4 shows as 1.0, or 0.7 for a body.
    node->SetLocalScale({scale, scale, 0});
    node->SetLocalPosition({record.xPos, record.yPos, 0});
    item->AutoSetPosAndScale();
    RaiseLayerMax(record.layerIndex);
    if (!body && item->MyImage()) item->MyImage()->sortingOrder = record.layerIndex;
    // A miniature only shows; taps go to the slot's button.
    if (engine::BoxCollider* collider = item->Collider()) collider->SetEnabled(false);
}

std::shared_ptr<engine::Sprite> RoomSaveItem::BuyIcon() {
    return RoomButtonState::instance ? RoomButtonState::instance->buyIcon : nullptr;
}

std::shared_ptr<engine::Sprite> RoomSaveItem::BucceedIcon() {
    return RoomButtonState::instance ? RoomButtonState::instance->succeedIcon : nullptr;
}

// Slots up to 4 cost gold, those from 5 on diamonds.
CoinType RoomSaveItem::BuyType() { return saveID > 4 ? CoinType::Diamond : CoinType::Gold; }

void RoomSaveItem::OnClickBuySucceed() {
    // Stores the unlock and switches the picture from the lock, so the next click can load the
    // room.
    if (RoomButtonState* states = RoomButtonState::instance.Get()) states->UpdateRoomSelect(saveID);
    DataManager::SetSavePrice(kPriceKey);
}

void RoomSaveItem::OnClickBuyFile() { EventManager::Instance().OnAndroidReturn(); }

std::shared_ptr<engine::Sprite> RoomSaveItem::GetMySprite() {
    return RoomButtonState::instance ? RoomButtonState::instance->RoomSaveIcon : nullptr;
}

engine::Vec2 RoomSaveItem::GetScale() { return {0.8f, 1}; }

}  // namespace dressup
