#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// The pieces the reward panels are built from, in the cat-house look: the glow behind a prize,
// prize pictures with their amounts, and buttons that carry a price or a video mark.
class RewardLook {
public:
    // A reward picture by its name in the sprite index.
    static std::shared_ptr<engine::Sprite> Art(const std::string& name);
    // The glow "name" of `size`, centred `position` from the middle of `parent`.
    static engine::Node* Sun(engine::Node* parent, const std::string& name, engine::Vec2 position, float size);
    // A picture that lets taps through.
    static engine::Image* Icon(engine::Node* parent, const std::string& name, const std::string& sprite,
                               engine::Vec2 position, engine::Vec2 size);
    // A text of `size` that shrinks to fit, centred `position` from the middle of `parent`.
    static engine::Text* Caption(engine::Node* parent, const std::string& name, engine::Vec2 position,
                                 engine::Vec2 size, int fontSize, engine::Color color);
    // A button; with `inset` >= 0 its label "Text" fills it right of `inset`.
    static engine::Node* Button(engine::Node* parent, const std::string& name, engine::Vec2 position,
                                engine::Vec2 size, engine::Color color, float inset = 0);
    static constexpr float kNoLabel = -1;
    // The video mark "name" at the left end of a button; its label goes beside it, as its child "Text".
    static engine::Text* VideoMark(engine::Node* button, const std::string& name, float buttonWidth);
    // A picture "name" on a button, its centre `x` from the button's left end.
    static engine::Node* Mark(engine::Node* button, const std::string& name, const std::string& sprite, float x,
                              engine::Vec2 size);
    // A chip "name": a picture and its amount "Text" beside it, on a soft light plate.
    static engine::Text* Chip(engine::Node* parent, const std::string& name, const std::string& sprite,
                              engine::Vec2 position, engine::Vec2 size);
    // A price chip at the left end of a button: the picture and the amount.
    static void PriceMark(engine::Node* button, const std::string& sprite, const std::string& amount);
};

}  // namespace PUX_Cat
