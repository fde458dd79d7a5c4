/*
 * Builds the node tree of a suit card and hands its parts to the TaoItem component on the root,
 * which later fills and switches them. The picture starts without a sprite and the wear, use and
 * watch labels without wording, since TaoItem sets these through SetImage and Start. The "new" and
 * "owned" badges start hidden.
 */
#include "dressup/wardrobe/TaoItemTemplate.h"

#include <string>

#include "app/loading/TextManager.h"
#include "app/views/UiBuild.h"
#include "dressup/wardrobe/TaoItem.h"
#include "dressup/wardrobe/WardrobeArt.h"
#include "dressup/wardrobe/WearAll.h"

namespace dressup {
namespace {

namespace ui = app::ui;
using engine::Vec2;

constexpr int kMembers = 6;
constexpr float kThumb = 66;
constexpr Vec2 kPill{380, 104};

// Makes a pill button anchored at the parent's bottom centre and passes its label back through
// `label`, which must not be null.
engine::Button* Pill(const std::string& name, engine::Node* parent, float y, engine::Color tint, engine::Text** label) {
    const ui::Pill pill = ui::PillButton(name, parent, {0.5f, 0}, {0, y}, kPill, tint, 42);
    *label = pill.label;
    return pill.button;
}

}  // namespace

engine::Node* TaoItemTemplate::Build(engine::Node* parent) {
    auto* rect = ui::Placed("TaoItem", parent, {0.5f, 0.5f}, {0, 0}, kCardSize);
    engine::Node* node = rect->GetNode();
    ui::Decoration(rect, ui::Art("UI/Static/panel"));
    auto* cell = node->AddComponent<TaoItem>();

    auto* picture = ui::Placed("Image", node, {0.5f, 1}, {0, -186}, {446, 335});
    cell->childImage = ui::Decoration(picture, nullptr);
    cell->childImage->preserveAspect = true;
    auto* badge = ui::Placed("new", node, {0, 1}, {62, -38}, {82, 44});
    cell->newImage = ui::Decoration(badge, WardrobeArt::Get(WardrobeArt::Piece::New));
    cell->newImage->SetEnabled(false);

    auto* owned = ui::Placed("owned", node, {1, 1}, {-92, -38}, {150, 50});
    ui::Decoration(owned, ui::Art("UI/Static/button"));
    auto* ownedWords = ui::Spanned("Text", owned->GetNode(), {0, 0}, {1, 1}, {10, 4}, {-10, -2});
    engine::Text* ownedLabel = ui::FittedLabel(ownedWords, 28, engine::Color::White());
    ownedLabel->SetText(app::TextManager::Instance()(TaoItem::kOwnedText, ownedLabel));
    cell->ownedBadge = owned->GetNode();
    owned->GetNode()->SetActive(false);

    // TaoItem::Start finds this row by the name "single", so the two must agree. Six thumbs of 66
    // take 396 of the 446 width, which leaves 50 for the gaps.
    auto* single = ui::Placed("single", node, {0.5f, 1}, {0, -400}, {446, kThumb});
    ui::CentredRow(single->GetNode(), 8);
    for (int i = 0; i < kMembers; ++i) {
        auto* thumb = ui::Placed("Thumb" + std::to_string(i), single->GetNode(), {0.5f, 0.5f}, {0, 0}, {kThumb, kThumb});
        ui::Decoration(thumb, nullptr)->preserveAspect = true;
    }

    // The watch button is a child of this area, so hiding the area hides the button with it.
    auto* progress = ui::Placed("watchAdsButton", node, {0.5f, 0}, {0, 105}, {446, 190});
    cell->watchAdsButton = progress->GetNode();
    auto* tip = ui::Placed("watchAdsTipText", progress->GetNode(), {0.5f, 1}, {0, -28}, {446, 56});
    cell->watchAdsTipText = ui::FittedLabel(tip, 30, ui::kInk);
    engine::Text* watch = nullptr;
    cell->button = Pill("button", progress->GetNode(), 62, engine::Color::White(), &watch);
    cell->text = watch;

    engine::Text* wear = nullptr;
    cell->dressButton = Pill("dressButton", node, 80, engine::Color::White(), &wear);
    // WearAll takes the Button from its own node and the TaoItem from a parent, so it has to sit
    // on the pill inside the card. The use button below shares this pill's position, as
    // RefreshItem shows one or the other.
    cell->dressButton->GetNode()->AddComponent<WearAll>();
    cell->WearAllText = wear;
    engine::Text* go = nullptr;
    cell->jumpToUseViewButton = Pill("jumpToUseViewButton", node, 80, ui::kLilac, &go);
    cell->GotoDressText = go;
    return node;
}

}  // namespace dressup
