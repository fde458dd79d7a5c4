#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"

namespace PUX_Cat {

class PUX_Item;

// The cat picture of a cell, dragged with a finger or the mouse: onto a cat of its level to
// merge, onto another cat to swap, onto an empty cell to move, onto the trash can to sell.
class PUX_Ball : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    engine::Ref<PUX_Item> item;
    engine::Ref<engine::Image> picture;
    // The cat may follow the pointer.
    bool Flag = true;
    // Guide-mode state, used only while the first-run guide is not finished: no guided drag has
    // started yet, and one is in progress.
    bool isGuideFlag = true;
    bool gatherState = false;
    std::vector<engine::Ref<engine::Node>> sameLvList;
    std::vector<engine::Ref<engine::Image>> alphaBall_List;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // A guided drag follows the pointer every frame.
    void Update() override;

    // Lights up the other cells holding a cat of `source`'s level.
    void FindSameLv(PUX_Item* source);
    // Hides the highlights and gives the ghosts back.
    void RecoverCellSprite();
    // Puts the picture back in its cell.
    void HideBallResetParent();
    // Two copies of the dragged cat meet at `target`; then `done`.
    void CompoundLv(engine::Node* target, std::function<void()> done);
    void DeleteIconAni(engine::Node* icon);

private:
    void FollowPointer(engine::Vec2 screen);
    void Drop(engine::Vec2 screen);
    void GuideDrop(engine::Vec2 screen);
    // Merges with or swaps places with the cat under the pointer.
    void DropOnCat(PUX_Ball* other);
    void TakeGhostAndHighlights();
    static bool Guiding();

    engine::Ref<engine::Node> home_;
    // Where the cat sat in its cell when the drag began; its ghost stays there.
    engine::Vec3 homeAt_;
    bool dragging_ = false;
};

}  // namespace PUX_Cat
