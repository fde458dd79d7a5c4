/*
 * Builds the front room in code as a node tree: a canvas, a tinted full-size background, the
 * picture of the best cat and a home button. A click on the button reaches a CatHouseDoor on the
 * same node, which loads the other scene.
 */
#include "cathouse/core/CatHouseScene.h"

#include <algorithm>
#include <string>

#include "cathouse/core/CatHouseDoor.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace PUX_Cat {
namespace {

using engine::Image;
using engine::RectTransform;

Image* Picture(const char* name, engine::Node* parent, const std::string& sprite, engine::Vec2 size,
               engine::Vec2 position) {
    RectTransform* rect = RectTransform::CreateNode(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    auto* image = rect->GetNode()->AddComponent<Image>();
    image->SetSprite(engine::Sprite::Load(sprite));
    return image;
}

}  // namespace

void BuildCatHouseScene() {
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
    RectTransform* room = RectTransform::CreateNode("Room", root);
    room->Stretch();
    room->GetNode()->AddComponent<Image>()->color = engine::Color::Hex(0xFFF3E0);

    // The stored level selects the picture by number. A missing value gives 1, and values outside
    // 1 to 50 move to the nearer end, so 63 shows picture 50.
    const int best = std::clamp(engine::PlayerPrefs::GetInt("PUX_CubeMaxLv", 1), 1, 50);
    Picture("BestCat", room->GetNode(), "UI/Source/skin/" + std::to_string(best), {520, 520}, {0, 120})
        ->raycastTarget = false;

    // The home button sits in the top-left corner.
    Image* home = Picture("HomeButton", room->GetNode(), "UI/Static/back", {140, 140}, {0, 0});
    auto* rect = home->GetNode()->GetComponent<RectTransform>();
    // With both anchors on the top-left corner, the position below counts from there: 110 right
    // and 130 down.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetAnchoredPosition({110, -130});
    auto* door = home->GetNode()->AddComponent<CatHouseDoor>();
    // The handler holds a reference and checks it, so a click after the door is gone does nothing.
    home->GetNode()->AddComponent<engine::Button>()->onClick.Connect([door = engine::Ref<CatHouseDoor>(door)] {
        if (door) door->GoHome();
    });
}

}  // namespace PUX_Cat
