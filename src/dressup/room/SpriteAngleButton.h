#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/world/SpriteRenderer.h"

namespace dressup {

class FontItem;

// A corner button of a selection frame: deletes, mirrors or brings to the front the room item
// (or the text sticker) it belongs to. The template binds `ButtonAction` to one of the three.
class SpriteAngleButton : public engine::Component {
public:
    engine::Signal<> ButtonAction;

    struct LineArr {
        std::vector<engine::Ref<engine::SpriteRenderer>> LineSpriteArr;
        std::vector<engine::Ref<engine::SpriteRenderer>> buttonSpriteArr;
    };

    // Puts the frame above every item.
    void Start() override;

    void OnClickDeleButtonDo();
    void OnClickReverseXButton();
    void OnClickLayerTopButton();

    // The frame's line and button renderers.
    LineArr GetLineArr() const;

private:
    engine::Node* Target() const;
    FontItem* Sticker() const;
    engine::SpriteRenderer* TargetImage() const;
    void SetFrameOrders() const;
};

}  // namespace dressup
