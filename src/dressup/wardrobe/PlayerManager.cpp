/*
 * Dresses a doll from item records and reads the main doll's look back for saving. A click event
 * reaches ChangeBodyImage, which hands backgrounds to BGCtr and otherwise swaps the part already
 * in the item's slot or builds a new one from a template. Parts keep a shared pointer to their
 * record, and BodyCurrentSaveJson collects those records, so they are the link between dressing
 * and saving. Awake subscribes to the event hub and OnDestroy unsubscribes, for the room side's
 * handler as well.
 */
#include "dressup/wardrobe/PlayerManager.h"

#include <spdlog/spdlog.h>

#include "dressup/data/DataManager.h"
#include "dressup/data/EventContent.h"
#include "dressup/data/EventManager.h"
#include "dressup/room/BGCtr.h"
#include "dressup/wardrobe/BodyColorCtr.h"
#include "dressup/wardrobe/BodyItem.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/device/Device.h"
#include "platform/render/Input.h"
#include "platform/tween/Tweens.h"
#include "services/BuildSettings.h"
#include "services/EventSinkMgr.h"

namespace dressup {
namespace {

constexpr const char* kSaveDollName = "Player (1)";
constexpr engine::Vec3 kCatPosition{3, -4, 0};
constexpr float kCatScale = 1.5f;
constexpr float kRemainStartDelay = 2;
constexpr float kColorPanelDollX = 250;
constexpr float kDollMoveSeconds = 0.2f;

bool IsHair(BigEquipTypeID category) { return category == BigEquipTypeID::刘海 || category == BigEquipTypeID::后头发; }

// A doll named Player (1) has its parts lifted by one common offset: layer 5 becomes 5 +
// kSaveDollOrderOffset there and stays 5 on another doll, so the order among the parts is
// unchanged.
int DollSortingOrder(const engine::Node& doll, const BodyJsonObject& item) {
    return item.layerIndex01 + (doll.Name() == kSaveDollName ? BodyItem::kSaveDollOrderOffset : 0);
}

// Tints the doll's permanent tint layers with the palette colour the new item remembers.
void ReapplyPaletteColor(engine::Node& doll, const BodyJsonObject& item, bool flag) {
    const char* part = nullptr;
    BigEquipTypeID layers = item.BigEquipTypeID;
    switch (item.BigEquipTypeID) {
        // Both categories colour the node named clothes under the 外套 layers, so the item's own
        // category is replaced before ChangeColor. The hair categories keep theirs, and the rest
        // return untinted.
        case BigEquipTypeID::身体:
        case BigEquipTypeID::外套:
            part = "clothes";
            layers = BigEquipTypeID::外套;
            break;
        case BigEquipTypeID::刘海: part = "FrontHair"; break;
        case BigEquipTypeID::后头发: part = "backHair"; break;
        default: return;
    }
    engine::Node* tinted = doll.FindChild(part);
    auto* colors = tinted ? tinted->GetComponent<BodyColorCtr>() : nullptr;
    if (colors == nullptr) {
        spdlog::warn("doll {} has no tinted part {}", doll.Name(), part);
        return;
    }
    colors->ChangeColor(layers, item.colorId, flag);
}

// Looks at direct children only and returns the first whose record has this SmallEquipType; parts
// without a record are passed over. ChangeBodyImage relies on it to keep one part per slot: null
// means a new part is built.
BodyItem* PartInSlot(const engine::Node& doll, std::int16_t slot) {
    for (int i = 0; i < doll.ChildCount(); ++i) {
        auto* part = doll.GetChild(i)->GetComponent<BodyItem>();
        if (part != nullptr && part->myJsonObject && part->myJsonObject->SmallEquipType == slot) return part;
    }
    return nullptr;
}

}  // namespace

void PlayerManager::Awake() {
    Instance = this;
    EventManager::Instance().OnClickEvent.Connect<&PlayerManager::ChangeBodyImage>(this);
    EventManager::Instance().RoomOnClickEvent.Connect<&PlayerManager::RoomChangeImage>(this);
    engine::Input::simulateMouseWithTouches = true;
    engine::Input::multiTouchEnabled = false;
    DataManager::Instance().SelectSaveID = -1;
}

void PlayerManager::Start() {
    // A desktop app keeps running when it loses focus; there is no background switch to set.
    Invoke(kRemainStartDelay,
           [] { services::EventSinkMgr::Instance().SendEvent(EventContent::Remain_Start, services::EventSinkKind::Once); });
}

void PlayerManager::OnDestroy() {
    // A dropped hub took the subscription with it.
    if (!EventManager::Exists()) return;
    EventManager::Instance().OnClickEvent.Disconnect<&PlayerManager::ChangeBodyImage>(this);
    EventManager::Instance().RoomOnClickEvent.Disconnect<&PlayerManager::RoomChangeImage>(this);
}

void PlayerManager::ChangeBodyImage(std::shared_ptr<BodyJsonObject> item, engine::Node* doll, bool flag) {
    if (!item || doll == nullptr) {
        spdlog::warn("an item can be put on only with a record and a doll");
        return;
    }
    childCount_ = doll->ChildCount();
    const bool cat = item->BigEquipTypeID == BigEquipTypeID::Cat;
    auto picture = cat ? ItemFactory::GetGridSprite(*item) : ItemFactory::GetBodySprite(*item);
    // Backgrounds leave before the slot search, so they do not become a part of the doll. Without
    // a BGCtr the item is dropped with a warning.
    if (item->BigEquipTypeID == BigEquipTypeID::背景) {
        BGCtr* backgrounds = BGCtr::_instance.Get();
        if (backgrounds == nullptr) {
            spdlog::warn("background {} not shown: the scene has no background controller", item->dressupID);
            return;
        }
        backgrounds->ChangeBodyBG(std::move(picture), std::move(item));
        return;
    }
    if (BodyItem* part = PartInSlot(*doll, item->SmallEquipType)) {
        part->ChangeMyImageSprite(std::move(picture));
        // The record must change along with the sprite: the slot search and BodyCurrentSaveJson
        // read it, and a stale one would save the item worn before.
        part->myJsonObject = item;
        part->SetSortingOrder(DollSortingOrder(*doll, *item));
        ReapplyPaletteColor(*doll, *item, flag);
        return;
    }
    engine::Node* node = ItemFactory::GetTemplate("Prefabs/BodyItem", doll);
    auto* part = node ? node->GetComponent<BodyItem>() : nullptr;
    if (part == nullptr) {
        spdlog::error("item {} not put on: the part template is missing", item->dressupID);
        return;
    }
    part->ChangeMyImageSprite(std::move(picture));
    // Place and scale are set on a new part alone; a swapped part keeps what it has. The cat
    // stands at (3, -4) at 1.5 times its size, other items at the origin unscaled.
    node->SetLocalPosition(cat ? kCatPosition : engine::Vec3{});
    node->SetLocalScale(cat ? engine::Vec3{kCatScale, kCatScale, 1} : engine::Vec3::One());
    part->myJsonObject = item;
    part->SetSortingOrder(DollSortingOrder(*doll, *item));
    // Hair starts with the record's own colour at full opacity; BodyCurrentSaveJson later writes
    // the tint back into these same three fields.
    if (IsHair(item->BigEquipTypeID)) part->SetColor({item->colorR, item->colorG, item->colorB, 1});
}

const std::vector<std::shared_ptr<BodyJsonObject>>& PlayerManager::BodyCurrentSaveJson() {
    // The list is a member reused by each call, so a reference kept by a caller shows new contents
    // after the next one.
    currentLook_.clear();
    if (!PlayerTransform) {
        spdlog::warn("no main doll to list the look of");
        return currentLook_;
    }
    // Hidden parts are still worn.
    for (BodyItem* part : PlayerTransform->GetComponentsInChildren<BodyItem>(true)) {
        const auto& record = part->myJsonObject;
        if (!record) continue;
        // The record is shared with the part, so storing the tint here changes the worn item's
        // record itself, not a copy.
        if (IsHair(record->BigEquipTypeID)) {
            const engine::Color tint = part->GetColor();
            record->colorR = tint.r;
            record->colorG = tint.g;
            record->colorB = tint.b;
        }
        currentLook_.push_back(record);
    }
    // The background is not among the doll's parts, so it is added last; a record with dressupID 0
    // is left out.
    const BGCtr* backgrounds = BGCtr::_instance.Get();
    if (backgrounds != nullptr && backgrounds->CurrentBGJsonObject && backgrounds->CurrentBGJsonObject->dressupID != 0)
        currentLook_.push_back(backgrounds->CurrentBGJsonObject);
    return currentLook_;
}

void PlayerManager::SetColorBodyPos() {
    if (!PlayerTransform) return;
    // Moves x alone, to 250 in 0.2 seconds; SetColorBodyResetPos brings it back to 0.
    engine::Tweens::LocalMoveX(PlayerTransform.Get(), kColorPanelDollX, kDollMoveSeconds);
}

void PlayerManager::SetColorBodyResetPos() {
    if (!PlayerTransform) return;
    engine::Tweens::LocalMoveX(PlayerTransform.Get(), 0, kDollMoveSeconds);
}

void PlayerManager::ExitGame() {
    engine::App* app = engine::App::Current();
    if (app == nullptr) return;
    app->RequestQuit();
}

void PlayerManager::OnClickOpenStore() { OpenAppStore(); }

void PlayerManager::OpenAppStore() { engine::Device::OpenUrl(services::BuildSettings::AppStoreUrl); }

}  // namespace dressup
