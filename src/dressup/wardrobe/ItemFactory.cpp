/*
 * Builds resource paths from catalogue records and turns the records into grid cells. Each
 * CreateSmallItem overload finds a parent node, instantiates a template under it, fills in the
 * cell component and adds it to the lists that Reset empties. The wardrobe and room overloads need
 * DataManager's page maps to be filled beforehand, and the suit overload needs a live
 * PlayerManager. The path and picture helpers are static and keep no state, so they work without
 * any cells.
 */
#include "dressup/wardrobe/ItemFactory.h"

#include <spdlog/spdlog.h>

#include "dressup/data/DataManager.h"
#include "dressup/room/RoomSmallItem.h"
#include "dressup/wardrobe/BodySmallItem.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "dressup/wardrobe/TaoItem.h"
#include "platform/core/Node.h"
#include "platform/io/Templates.h"

namespace dressup {
namespace {

constexpr const char* kDressupThumbs = "SoureImage/store_dressup_thumb/";
constexpr const char* kRoomThumbs = "SoureImage/store_room_thumb/";

// The variant follows the id with no separator: id 1203 with "thumb" gives
// "SoureImage/store_dressup_thumb/1203thumb".
std::string DressupPicture(const BodyJsonObject& item, const char* variant) {
    return kDressupThumbs + std::to_string(item.dressupID) + variant;
}

}  // namespace

std::string ItemFactory::GridSpritePath(const BodyJsonObject& item) {
    // Cat items have their grid picture in another folder under the bare id, such as
    // "UI/Source/skin/5". Their body picture still follows the common "img" scheme.
    if (item.BigEquipTypeID == BigEquipTypeID::Cat) return "UI/Source/skin/" + std::to_string(item.dressupID);
    return DressupPicture(item, "thumb");
}

std::string ItemFactory::GridSpritePath(const RoomJsonObject& item) {
    return kRoomThumbs + std::to_string(item.dressupId) + "thumb";
}

std::string ItemFactory::BodySpritePath(const BodyJsonObject& item) { return DressupPicture(item, "img"); }

// Room items keep both pictures in one folder, told apart only by suffix: id 12 has "12thumb" for
// the grid and "12img" here.
std::string ItemFactory::BodySpritePath(const RoomJsonObject& item) {
    return kRoomThumbs + std::to_string(item.dressupId) + "img";
}

std::shared_ptr<engine::Sprite> ItemFactory::GetGridSprite(const BodyJsonObject& item) {
    return GetImage(GridSpritePath(item));
}
std::shared_ptr<engine::Sprite> ItemFactory::GetGridSprite(const RoomJsonObject& item) {
    return GetImage(GridSpritePath(item));
}
std::shared_ptr<engine::Sprite> ItemFactory::GetBodySprite(const BodyJsonObject& item) {
    return GetImage(BodySpritePath(item));
}
std::shared_ptr<engine::Sprite> ItemFactory::GetBodySprite(const RoomJsonObject& item) {
    return GetImage(BodySpritePath(item));
}
std::shared_ptr<engine::Sprite> ItemFactory::GetBodyLine(const BodyJsonObject& item) {
    return GetImage(DressupPicture(item, "line"));
}
std::shared_ptr<engine::Sprite> ItemFactory::GetBodyWhite(const BodyJsonObject& item) {
    return GetImage(DressupPicture(item, "white"));
}

std::shared_ptr<engine::Sprite> ItemFactory::GetImage(std::string_view path) { return engine::Sprite::Load(path); }

engine::Node* ItemFactory::GetTemplate(std::string_view path, engine::Node* parent) {
    return engine::Templates::Instantiate(path, parent);
}

std::shared_ptr<engine::Font> ItemFactory::GetFontByName(std::string_view name) {
    spdlog::debug("font {}", name);
    return engine::Font::Load("Font/" + std::string(name));
}

// Only the references are dropped; the cell nodes themselves are not destroyed here.
void ItemFactory::Reset() {
    BodySmallItems.clear();
    RoomSmallItems.clear();
    TaoItems.clear();
}

void ItemFactory::CreateSmallItem(const std::shared_ptr<BodyJsonObject>& item, bool force) {
    if (!item || (item->isShowStore == 0 && !force)) return;
    auto& pages = DataManager::Instance().GridEquipToTransform();
    const auto page = pages.find(item->BigEquipTypeID);
    // An item type without a page, or whose page node is gone, gets no cell. The check comes
    // before the template is instantiated, so nothing is left without a parent page.
    if (page == pages.end() || !page->second) return;
    engine::Node* node = GetTemplate("Prefabs/SmallEquipItem", page->second.Get());
    auto* cell = node ? node->GetComponent<BodySmallItem>() : nullptr;
    if (cell == nullptr) return;
    // Index 1 leaves the first child in its place: forcing D into a page of A, B, C gives A, D, B,
    // C.
    if (force) node->SetSiblingIndex(1);
    cell->MyDataFormJson = item;
    cell->SetChildImage(GetGridSprite(*item));
    // Anything but isUnlock 1 shows the lock, except on Cat items, which do not get one here.
    cell->SetLockImage(item->isUnlock != 1 && item->BigEquipTypeID != BigEquipTypeID::Cat);
    if (item->isNew == 1) cell->SetNew(true);
    // Ownership overrides the record: an item with isUnlock 0 that is found in AlreadyBody ends up
    // without a lock. This has to follow the SetLockImage call above, which would otherwise put
    // the lock back.
    for (const auto& owned : DataManager::Instance().AlreadyBody())
        if (owned->dressupID == item->dressupID) cell->SetLockImage(false);
    BodySmallItems.emplace_back(cell);
    // The same cell is listed twice, in the flat list and under its type; the type's list is
    // created with its first cell.
    BodySmallItemsDic[item->BigEquipTypeID].emplace_back(cell);
}

void ItemFactory::CreateSmallItem(const std::shared_ptr<RoomJsonObject>& item, bool force) {
    if (!item || (item->isShow == 0 && !force)) return;
    auto& pages = DataManager::Instance().RoomGridEquipToTransform();
    const auto page = pages.find(item->categoryId);
    if (page == pages.end() || !page->second) return;
    engine::Node* node = GetTemplate("Prefabs/RoomSmallEquipItem", page->second.Get());
    auto* cell = node ? node->GetComponent<RoomSmallItem>() : nullptr;
    if (cell == nullptr) return;
    // Unlike a forced wardrobe cell, a forced room cell goes ahead of all its siblings.
    if (force) node->SetAsFirstSibling();
    cell->SetItem(item, GetGridSprite(*item));
    RoomSmallItems.emplace_back(cell);
}

void ItemFactory::CreateSmallItem(const std::shared_ptr<TaoJsonObject>& suit) {
    if (!suit) return;
    PlayerManager* manager = PlayerManager::Instance.Get();
    if (manager == nullptr) {
        spdlog::error("suit cells need the doll manager in the scene");
        return;
    }
    // Only dressType 1 goes to the room suit list; every other value lands in the wardrobe's.
    engine::Node* parent = suit->dressType == 1 ? manager->RoomTaoTransform.Get() : manager->TaoTransform.Get();
    engine::Node* node = GetTemplate("Prefabs/TaoItem", parent);
    auto* cell = node ? node->GetComponent<TaoItem>() : nullptr;
    if (cell == nullptr) return;
    cell->SetSuit(suit);
    // The picture is named after the package: packageId 7 loads "SoureImage/tao/7img".
    cell->SetImage(GetImage("SoureImage/tao/" + std::to_string(suit->packageId) + "img"));
    cell->RefreshItem();
    if (suit->isNew) cell->SetNewImage(true);
    TaoItems.emplace_back(cell);
}

}  // namespace dressup
