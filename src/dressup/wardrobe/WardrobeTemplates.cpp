/*
 * Builds the wardrobe cell, the room cell and the palette swatch, and registers them with the suit
 * card under their prefab names. Each builder creates its nodes under the given parent, adds the
 * components and returns the root. Builders for the wardrobe cell also give its component the
 * pictures and badges it needs, with the state badges hidden at first.
 */
#include "dressup/wardrobe/WardrobeTemplates.h"

#include "dressup/room/RoomSmallItem.h"
#include "dressup/wardrobe/BodySmallItem.h"
#include "dressup/wardrobe/DollTemplates.h"
#include "dressup/wardrobe/TaoItemTemplate.h"
#include "dressup/wardrobe/WardrobeArt.h"
#include "app/views/UiBuild.h"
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

// The same size as the cell and mask drawings in WardrobeArt, so the mask lines up with the cell's
// face.
constexpr Vec2 kCellSize{190, 190};
// A picture the pointer passes through, so the whole cell answers a tap.
Image* AddBadge(const char* name, Node* parent, Piece piece, Vec2 size, Vec2 position = {}) {
    return app::ui::Decoration(app::ui::Box(name, parent, size, position), WardrobeArt::Get(piece));
}

// The cat level under a cat cell's picture, shown once the cat is earned.
void AddLevelBadge(Node* cell) {
    Node* badge = AddBadge("lv", cell, Piece::Level, {84, 44}, {0, -70})->GetNode();
    // The text starts empty and the badge hidden, so a cell for something other than a cat shows
    // no level.
    app::ui::Label(app::ui::Stretched("Text", badge), "", 28, app::ui::kInk);
    badge->SetActive(false);
}

Node* SmallEquipItem(Node* parent) {
    Image* background = app::ui::ImageBox("SmallEquipItem", parent, kCellSize);
    Node* node = background->GetNode();
    auto* cell = node->AddComponent<BodySmallItem>();
    // The cell keeps both backgrounds and starts with the unselected one.
    cell->noSelectImage = WardrobeArt::Get(Piece::Cell);
    cell->selectImage = WardrobeArt::Get(Piece::CellSelected);
    background->SetSprite(cell->noSelectImage);
    cell->background = background;
    cell->button = node->AddComponent<engine::Button>();
    cell->button->targetGraphic = background;
    cell->childImage = app::ui::ImageBox("Image", node, {142, 142});
    cell->childImage->preserveAspect = true;
    // Lets a tap on the picture reach the background, which is the button's target graphic.
    cell->childImage->raycastTarget = false;
    cell->mask = AddBadge("mask", node, Piece::Mask, kCellSize);
    // The mask is hidden by switching its node off, the lock and "new" badges by disabling their
    // images, so each has to be shown again the same way.
    cell->mask->GetNode()->SetActive(false);
    // Bottom right: half the badge is 28, so it ends at 62 + 28 = 90, inside the cell's half width
    // of 95.
    cell->lockImage = AddBadge("lock", node, Piece::Lock, {56, 56}, {62, -62});
    cell->lockImage->SetEnabled(false);
    cell->newImage = AddBadge("new", node, Piece::New, {68, 36}, {-54, 70});
    cell->newImage->SetEnabled(false);
    AddLevelBadge(node);
    return node;
}

Node* RoomSmallEquipItem(Node* parent) {
    Image* background = app::ui::ImageBox("RoomSmallEquipItem", parent, kCellSize);
    // The room cell has a plain tinted background and no selected, lock or "new" state of its own.
    background->color = app::ui::kPaper;
    Node* node = background->GetNode();
    auto* cell = node->AddComponent<RoomSmallItem>();
    node->AddComponent<engine::Button>();
    cell->childImage = app::ui::ImageBox("Image", node, {170, 170});
    return node;
}

// A palette swatch: a ring with its colour on child 0.
Node* ColorItem(Node* parent) {
    Image* ring = app::ui::ImageBox("ColorItem", parent, {80, 80});
    ring->SetSprite(engine::Sprite::Load("UI/Dress/swatch"));
    Node* node = ring->GetNode();
    node->AddComponent<engine::Button>()->targetGraphic = ring;
    // The 60-wide fill leaves a 10-wide ring on every side. It has to remain the first child, and
    // it ignores the pointer so the ring gets the tap.
    Image* fill = app::ui::ImageBox("Color", node, {60, 60});
    fill->SetSprite(engine::Sprite::Load("UI/Dress/swatch_fill"));
    fill->raycastTarget = false;
    return node;
}

}  // namespace

// These names are the keys under which the templates are requested, so they must not change on one
// side alone. The doll's templates are registered here too.
void RegisterWardrobeTemplates() {
    engine::Templates::Register("Prefabs/ColorItem", ColorItem);
    engine::Templates::Register("Prefabs/SmallEquipItem", SmallEquipItem);
    engine::Templates::Register("Prefabs/RoomSmallEquipItem", RoomSmallEquipItem);
    engine::Templates::Register("Prefabs/TaoItem", TaoItemTemplate::Build);
    RegisterDollTemplates();
}

}  // namespace dressup
