#include "dressup/wardrobe/WardrobeTemplates.h"

#include "dressup/room/RoomSmallItem.h"
#include "dressup/wardrobe/BodySmallItem.h"
#include "dressup/wardrobe/DollTemplates.h"
#include "dressup/wardrobe/TaoItem.h"
#include "platform/io/Templates.h"
#include "platform/ui/RectTransform.h"

namespace dressup {
namespace {

using engine::Image;
using engine::Node;
using engine::RectTransform;
using engine::Vec2;

constexpr Vec2 kCellSize{200, 200};
constexpr engine::Color kCard = engine::Color::Hex(0xFFF4F8);

Image* AddImage(const char* name, Node* parent, Vec2 size, Vec2 position = {}) {
    RectTransform* rect = RectTransform::CreateNode(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect->GetNode()->AddComponent<Image>();
}

Node* SmallEquipItem(Node* parent) {
    Image* background = AddImage("SmallEquipItem", parent, kCellSize);
    background->color = kCard;
    Node* node = background->GetNode();
    auto* cell = node->AddComponent<BodySmallItem>();
    cell->background = background;
    cell->button = node->AddComponent<engine::Button>();
    cell->childImage = AddImage("Image", node, {170, 170});
    cell->mask = AddImage("mask", node, kCellSize);
    cell->mask->color = {0, 0, 0, 0.45f};
    cell->mask->SetEnabled(false);
    cell->lockImage = AddImage("lock", node, {56, 56}, {66, -66});
    cell->lockImage->SetSprite(engine::Sprite::Load("UI/Static/lock"));
    cell->lockImage->SetEnabled(false);
    cell->newImage = AddImage("new", node, {64, 36}, {-62, 74});
    cell->newImage->SetSprite(engine::Sprite::Load("UI/Static/new"));
    cell->newImage->SetEnabled(false);
    return node;
}

Node* RoomSmallEquipItem(Node* parent) {
    Image* background = AddImage("RoomSmallEquipItem", parent, kCellSize);
    background->color = kCard;
    Node* node = background->GetNode();
    auto* cell = node->AddComponent<RoomSmallItem>();
    node->AddComponent<engine::Button>();
    cell->childImage = AddImage("Image", node, {170, 170});
    return node;
}

Node* TaoItemCell(Node* parent) {
    Image* background = AddImage("TaoItem", parent, {480, 360});
    background->color = kCard;
    Node* node = background->GetNode();
    auto* cell = node->AddComponent<TaoItem>();
    cell->picture = AddImage("Image", node, {460, 340});
    cell->newImage = AddImage("new", node, {64, 36}, {-190, 150});
    cell->newImage->SetSprite(engine::Sprite::Load("UI/Static/new"));
    cell->newImage->SetEnabled(false);
    return node;
}

}  // namespace

void RegisterWardrobeTemplates() {
    engine::Templates::Register("Prefabs/SmallEquipItem", SmallEquipItem);
    engine::Templates::Register("Prefabs/RoomSmallEquipItem", RoomSmallEquipItem);
    engine::Templates::Register("Prefabs/TaoItem", TaoItemCell);
    RegisterDollTemplates();
}

}  // namespace dressup
