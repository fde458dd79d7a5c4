#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dressup/data/BigEquipTypeID.h"
#include "dressup/data/BodyJsonObject.h"
#include "dressup/data/RoomJsonObject.h"
#include "platform/core/SingleTon.h"
#include "dressup/data/TaoJsonObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"

namespace engine {
class Node;
}

namespace dressup {

class BodySmallItem;
class RoomSmallItem;
class TaoItem;
class SaveItem;
class RoomSaveItem;

// Creates the grid cells from catalogue records, and turns item ids into resource paths.
class ItemFactory : public engine::SingleTon<ItemFactory, engine::SingletonScope::Dressup> {
public:
    std::vector<engine::Ref<BodySmallItem>> BodySmallItems;
    std::vector<engine::Ref<RoomSmallItem>> RoomSmallItems;
    std::vector<engine::Ref<TaoItem>> TaoItems;
    std::vector<engine::Ref<SaveItem>> SaveItems;
    std::vector<engine::Ref<RoomSaveItem>> RoomSaveItems;
    std::map<BigEquipTypeID, std::vector<engine::Ref<BodySmallItem>>> BodySmallItemsDic;

    static std::string GridSpritePath(const BodyJsonObject& item);
    static std::string GridSpritePath(const RoomJsonObject& item);
    static std::string BodySpritePath(const BodyJsonObject& item);
    static std::string BodySpritePath(const RoomJsonObject& item);
    static std::shared_ptr<engine::Sprite> GetGridSprite(const BodyJsonObject& item);
    static std::shared_ptr<engine::Sprite> GetGridSprite(const RoomJsonObject& item);
    static std::shared_ptr<engine::Sprite> GetBodySprite(const BodyJsonObject& item);
    static std::shared_ptr<engine::Sprite> GetBodySprite(const RoomJsonObject& item);
    static std::shared_ptr<engine::Sprite> GetBodyLine(const BodyJsonObject& item);
    static std::shared_ptr<engine::Sprite> GetBodyWhite(const BodyJsonObject& item);
    static std::shared_ptr<engine::Sprite> GetImage(std::string_view path);
    // A new copy of the template at `path` under `parent`; null for an unknown path.
    static engine::Node* GetTemplate(std::string_view path, engine::Node* parent);
    static std::shared_ptr<engine::Font> GetFontByName(std::string_view name);

    // Empties the wardrobe, room and suit cell lists.
    void Reset();
    // A wardrobe cell on the item's page; `force` shows hidden items (second in the page).
    void CreateSmallItem(const std::shared_ptr<BodyJsonObject>& item, bool force);
    // A room cell on the item's page; `force` shows hidden items (first in the page).
    void CreateSmallItem(const std::shared_ptr<RoomJsonObject>& item, bool force);
    // A suit cell in the wardrobe or room suit list.
    void CreateSmallItem(const std::shared_ptr<TaoJsonObject>& suit);
};

}  // namespace dressup
