#include "dressup/looks/LooksBuilder.h"

#include <string>

#include "app/views/UiBuild.h"
#include "dressup/looks/CurrentLook.h"
#include "dressup/looks/SaveButton.h"
#include "dressup/looks/SaveItem.h"
#include "dressup/looks/SelectBodySave.h"
#include "dressup/looks/jietu.h"
#include "dressup/wardrobe/DollTemplates.h"
#include "platform/render/Camera.h"
#include "platform/ui/RawImage.h"

namespace dressup {
namespace {

namespace ui = app::ui;

// The slot dolls stand this far apart (world units), far right of every view, so each camera
// sees its own doll only.
constexpr float kStageSpacing = 100;
// Half the height a slot camera sees: a whole doll (10 units) with a little room.
constexpr float kSlotCameraSize = 5.4f;
constexpr engine::Vec2 kToolSize{104, 104};
constexpr float kToolY = 64;
constexpr float kSaveX = 510;
// The miniature's inset inside its card.
constexpr float kCardInset = 12;

struct Art {
    std::shared_ptr<engine::Sprite> lock = ui::Art("UI/Looks/lock");
    std::shared_ptr<engine::Sprite> open = ui::Art("UI/Looks/slot");
    std::shared_ptr<engine::Sprite> chosen = ui::Art("UI/Looks/slot_select");
    std::shared_ptr<engine::Sprite> fresh = ui::Art("UI/Looks/slot_new");
};

engine::Camera* SlotCamera(engine::Node* stage) {
    engine::Node* node = engine::Node::Create("Camera", stage);
    node->SetLocalPosition({0, 0, -10});
    auto* camera = node->AddComponent<engine::Camera>();
    camera->orthographicSize = kSlotCameraSize;
    camera->backgroundColor = ui::kBlush;
    // Drawn on demand only: into the slot's miniature and its picture.
    camera->SetEnabled(false);
    return camera;
}

SaveItem* BuildSlot(int n, engine::Node* content, engine::Node* group, const Art& art) {
    engine::Node* stage = engine::Node::Create("Slot" + std::to_string(n), group);
    stage->SetLocalPosition({kStageSpacing * static_cast<float>(n), 0, 0});
    engine::Node* doll = BuildDoll("Player (1)", stage, true);
    engine::Camera* camera = SlotCamera(stage);

    auto* cell = engine::RectTransform::CreateNode("SaveItem" + std::to_string(n), content);
    engine::Image* state = ui::Picture(ui::Stretched("State", cell->GetNode()), n == 1 ? art.open : art.lock);
    engine::Button* button = ui::MakeButton(state);
    auto* display = ui::Spanned("Body", cell->GetNode(), {0, 0}, {1, 1}, {kCardInset, kCardInset}, {-kCardInset, -kCardInset});
    auto* picture = display->GetNode()->AddComponent<engine::RawImage>();
    picture->raycastTarget = false;
    display->GetNode()->SetActive(n == 1);

    auto* slot = cell->GetNode()->AddComponent<SaveItem>();
    slot->saveID = static_cast<short>(n);
    slot->TargetRenderTextureTransform = doll;
    slot->dollCamera = camera;
    slot->miniature = picture;
    button->onClick.Connect(slot, [slot = engine::Ref<SaveItem>(slot)] {
        if (slot) slot->OnClickButton();
    });
    return slot;
}

}  // namespace

void LooksBuilder::Build(const Parts& parts) {
    const Art art;
    engine::Node* strip = parts.strip->GetNode();
    auto* row = strip->AddComponent<SelectBodySave>();
    row->selectSprite = art.chosen;
    row->noSelectSprite = art.open;
    row->selectBg = art.fresh;
    row->jiesuoBG = ui::Art("UI/Looks/unlock");
    row->spriteIcon = ui::Art("UI/Looks/video");
    strip->AddComponent<CurrentLook>();

    // Built hidden, so the slot dolls' colour controllers wake as copies.
    engine::Node* group = engine::Node::Create("BodySaveGroup");
    group->SetActive(false);
    std::vector<engine::Ref<engine::Camera>> cameras;
    for (int n = 1; n <= kSlots; ++n) {
        SaveItem* slot = BuildSlot(n, parts.strip->content->GetNode(), group, art);
        row->AllSave.emplace_back(slot->GetNode()->GetChild(0)->GetComponent<engine::Image>());
        cameras.emplace_back(slot->dollCamera);
    }
    group->SetActive(true);
    group->SetActive(false);

    auto* saveRect = ui::Placed("SaveButton", parts.wardrobe->GetNode(), {0, 1}, {kSaveX, kToolY}, kToolSize);
    ui::MakeButton(ui::Picture(saveRect, ui::Art("UI/Looks/save")));
    auto* save = saveRect->GetNode()->AddComponent<SaveButton>();
    save->cameras = std::move(cameras);
    save->BodySaveGroup = group;

    auto* flash = ui::Decoration(ui::Stretched("Flash", parts.front), nullptr, ui::Translucent(ui::kWhite, 0.8f));
    flash->SetEnabled(false);
    auto* capture = engine::Node::Create("jietu", parts.front)->AddComponent<jietu>();
    capture->bg = flash;
}

}  // namespace dressup
