/*
 * Builds small pieces of interface under a given parent and returns the node or text the caller
 * still has to fill or move. Each piece starts as a placed rectangle, which then gets a picture, a
 * label or both. Pictures named by the caller go through Art, while the button and chip plates
 * come from the shared interface art. Nothing is kept between calls, so building a piece twice
 * gives two nodes.
 */
#include "cathouse/features/RewardLook.h"

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_Look.h"
#include "platform/ui/Button.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;

// Width of the video mark; its height is 0.74 of this, about 56. VideoMark also takes it off the
// button's width to size the label.
constexpr float kMarkSize = 76;

}  // namespace

std::shared_ptr<engine::Sprite> RewardLook::Art(const std::string& name) {
    return PUX_AssetManager::Instance().Sprite(name);
}

engine::Node* RewardLook::Sun(engine::Node* parent, const std::string& name, engine::Vec2 position, float size) {
    auto* rect = ui::Box(name, parent, {size, size}, position);
    ui::Decoration(rect, Art("sun"));
    return rect->GetNode();
}

engine::Image* RewardLook::Icon(engine::Node* parent, const std::string& name, const std::string& sprite,
                                engine::Vec2 position, engine::Vec2 size) {
    auto* rect = ui::Box(name, parent, size, position);
    // An empty name means a picture without a sprite, to be set later by the caller, and skips the
    // lookup.
    return ui::Decoration(rect, sprite.empty() ? nullptr : Art(sprite));
}

engine::Text* RewardLook::Caption(engine::Node* parent, const std::string& name, engine::Vec2 position,
                                  engine::Vec2 size, int fontSize, engine::Color color) {
    auto* rect = ui::Box(name, parent, size, position);
    engine::Text* text = ui::FittedLabel(rect, fontSize, color);
    text->font = PUX_Look::LanguageFont();
    return text;
}

engine::Node* RewardLook::Button(engine::Node* parent, const std::string& name, engine::Vec2 position,
                                 engine::Vec2 size, engine::Color color, float inset) {
    auto* rect = ui::Box(name, parent, size, position);
    ui::MakeButton(ui::Picture(rect, ui::Art("UI/Static/button"), color));
    // kNoLabel is negative and stops here, leaving a bare button for VideoMark or Mark to fill. An
    // inset of 0 still makes a label, with a margin of 24 at both ends; an inset of 100 moves its
    // left edge to 124.
    if (inset < 0) return rect->GetNode();
    auto* words = ui::Spanned("Text", rect->GetNode(), {0, 0}, {1, 1}, {24 + inset, 10}, {-24, -4});
    ui::FittedLabel(words, 44, PUX_Look::kInk)->font = PUX_Look::LanguageFont();
    return rect->GetNode();
}

engine::Text* RewardLook::VideoMark(engine::Node* button, const std::string& name, float buttonWidth) {
    // Anchored to the button's left end, with its centre at 30 + 38 = 68, so the mark covers 30 to
    // 106.
    auto* mark = ui::Placed(name, button, {0, 0.5f}, {30 + kMarkSize / 2, 4}, {kMarkSize, kMarkSize * 0.74f});
    ui::Decoration(mark, Art("ads"));
    // The label spans the rest of the button, to the mark's right.
    const float rest = buttonWidth - kMarkSize - 60;
    // Anchored to the mark's right edge, not to the button. On a button 400 wide, rest is 264 and
    // the label runs from 114 to 378, which leaves 22 at the right end. The button must be wider
    // than 136, or no width remains for the words.
    auto* words = ui::Placed("Text", mark->GetNode(), {1, 0.5f}, {rest / 2 + 8, 0}, {rest, 90});
    engine::Text* text = ui::FittedLabel(words, 44, PUX_Look::kInk);
    text->font = PUX_Look::LanguageFont();
    return text;
}

engine::Node* RewardLook::Mark(engine::Node* button, const std::string& name, const std::string& sprite, float x,
                              engine::Vec2 size) {
    auto* mark = ui::Placed(name, button, {0, 0.5f}, {x, 4}, size);
    ui::Decoration(mark, Art(sprite));
    return mark->GetNode();
}

engine::Text* RewardLook::Chip(engine::Node* parent, const std::string& name, const std::string& sprite,
                               engine::Vec2 position, engine::Vec2 size) {
    auto* chip = ui::Box(name, parent, size, position);
    ui::Decoration(chip, ui::Art("UI/Static/button"), engine::Color{1, 1, 1, 0.55f});
    // The icon and text scale with the chip's height. At a height of 50 the icon is 40 wide and
    // covers 14 to 54, the text starts at 60, and the font size is 18.
    const float side = size.y * 0.8f;
    ui::Decoration(ui::Placed("icon", chip->GetNode(), {0, 0.5f}, {side / 2 + 14, 2}, {side, side}), Art(sprite));
    auto* words = ui::Spanned("Text", chip->GetNode(), {0, 0}, {1, 1}, {side + 20, 6}, {-16, -4});
    engine::Text* text = ui::FittedLabel(words, static_cast<int>(size.y * 0.36f), PUX_Look::kInk);
    text->font = PUX_Look::LanguageFont();
    return text;
}

void RewardLook::PriceMark(engine::Node* button, const std::string& sprite, const std::string& amount) {
    // The chip covers 26 to 146 from the button's left end. Inside it the icon takes 0 to 56 and
    // the amount 56 to 120, so the two meet without overlapping; widening one means moving the
    // other.
    auto* chip = ui::Placed("Price", button, {0, 0.5f}, {86, 4}, {120, 70});
    ui::Decoration(ui::Placed("icon", chip->GetNode(), {0, 0.5f}, {28, 0}, {56, 56}), Art(sprite));
    auto* words = ui::Placed("Text", chip->GetNode(), {0, 0.5f}, {88, 0}, {64, 60});
    ui::FittedLabel(words, 40, PUX_Look::kInk)->SetText(amount);
}

}  // namespace PUX_Cat
