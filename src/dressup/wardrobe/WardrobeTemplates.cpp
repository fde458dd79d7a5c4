#include "dressup/wardrobe/WardrobeTemplates.h"

#include "dressup/room/RoomSmallItem.h"
#include "dressup/wardrobe/BodySmallItem.h"
#include "dressup/wardrobe/DollTemplates.h"
#include "dressup/wardrobe/TaoItemTemplate.h"
#include "dressup/wardrobe/WardrobeArt.h"
#include "platform/io/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace dressup {
namespace {

using engine::Image;
using engine::Node;
using engine::RectTransform;
using engine::Vec2;

using Piece = WardrobeArt::Piece;

constexpr Vec2 kCellSize{190, 190};
constexpr engine::Color kCard = engine::Color::Hex(0xFFF4F8);
constexpr engine::Color kLevelInk = engine::Color::Hex(0x7A4A63);

Image* AddImage(const char* name, Node* parent, Vec2 size, Vec2 position = {}) {
    RectTransform* rect = RectTransform::CreateNode(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect->GetNode()->AddComponent<Image>();
}

// A picture the pointer passes through, so the whole cell answers a tap.
Image* AddBadge(const char* name, Node* parent, Piece piece, Vec2 size, Vec2 position = {}) {
    Image* image = AddImage(name, parent, size, position);
    image->SetSprite(WardrobeArt::Get(piece));
    image->raycastTarget = false;
    return image;
}

// The cat level under a cat cell's picture, shown once the cat is earned.
void AddLevelBadge(Node* cell) {
    Node* badge = AddBadge("lv", cell, Piece::Level, {84, 44}, {0, -70})->GetNode();
    auto* text = RectTransform::CreateNode("Text", badge);
    text->Stretch();
    auto* label = text->GetNode()->AddComponent<engine::Text>();
    label->fontSize = 28;
    label->color = kLevelInk;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    badge->SetActive(false);
}

Node* SmallEquipItem(Node* parent) {
    Image* background = AddImage("SmallEquipItem", parent, kCellSize);
    Node* node = background->GetNode();
    auto* cell = node->AddComponent<BodySmallItem>();
    cell->noSelectImage = WardrobeArt::Get(Piece::Cell);
    cell->selectImage = WardrobeArt::Get(Piece::CellSelected);
    background->SetSprite(cell->noSelectImage);
    cell->background = background;
    cell->button = node->AddComponent<engine::Button>();
    cell->button->targetGraphic = background;
    cell->childImage = AddImage("Image", node, {142, 142});
    cell->childImage->preserveAspect = true;
    cell->childImage->raycastTarget = false;
    cell->mask = AddBadge("mask", node, Piece::Mask, kCellSize);
    cell->mask->GetNode()->SetActive(false);
    cell->lockImage = AddBadge("lock", node, Piece::Lock, {56, 56}, {62, -62});
    cell->lockImage->SetEnabled(false);
    cell->newImage = AddBadge("new", node, Piece::New, {68, 36}, {-54, 70});
    cell->newImage->SetEnabled(false);
    AddLevelBadge(node);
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

// A palette swatch: a ring with its colour on child 0.
Node* ColorItem(Node* parent) {
    Image* ring = AddImage("ColorItem", parent, {80, 80});
    ring->SetSprite(engine::Sprite::Load("UI/Dress/swatch"));
    Node* node = ring->GetNode();
    node->AddComponent<engine::Button>()->targetGraphic = ring;
    Image* fill = AddImage("Color", node, {60, 60});
    fill->SetSprite(engine::Sprite::Load("UI/Dress/swatch_fill"));
    fill->raycastTarget = false;
    return node;
}

}  // namespace

void RegisterWardrobeTemplates() {
    engine::Templates::Register("Prefabs/ColorItem", ColorItem);
    engine::Templates::Register("Prefabs/SmallEquipItem", SmallEquipItem);
    engine::Templates::Register("Prefabs/RoomSmallEquipItem", RoomSmallEquipItem);
    engine::Templates::Register("Prefabs/TaoItem", TaoItemTemplate::Build);
    RegisterDollTemplates();
}

}  // namespace dressup
