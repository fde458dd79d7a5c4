/*
 * Creates interface nodes and gives their components shared defaults. The layout helpers make a
 * node and return its rectangle, the component helpers add a picture, text or button to an
 * existing one, and larger builders such as PillButton and MakePopup chain the two. A popup needs
 * two calls: MakePopup builds it in its closed state, and PopupTween returns the paused tween that
 * the caller plays to open or close it.
 */
#include "app/views/UiBuild.h"

#include <spdlog/spdlog.h>

#include "platform/tween/Tweens.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectMask2D.h"

namespace app::ui {

engine::RectTransform* Stretched(const std::string& name, engine::Node* parent) {
    auto* rect = engine::RectTransform::CreateNode(name, parent);
    rect->Stretch();
    return rect;
}

engine::RectTransform* Placed(const std::string& name, engine::Node* parent, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size) {
    auto* rect = engine::RectTransform::CreateNode(name, parent);
    // Both anchors are the same point, so the size delta is the node's full size and not a
    // difference from the parent's.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform* ViewPanel(const std::string& name, engine::Node* parent, float x) {
    auto* rect = Stretched(name, parent);
    // Equal x offsets move the left and right edges together, so the width stays the parent's.
    // StartGameView slides its panels through the same two offsets.
    rect->SetOffsetMin({x, 0});
    rect->SetOffsetMax({x, 0});
    rect->GetNode()->AddComponent<engine::RectMask2D>();
    return rect;
}

// Each offset is measured from its own anchor, so insets are positive in offsetMin and negative in
// offsetMax. Under full anchors in a parent 400 wide, x offsets of 20 and -20 leave 360.
engine::RectTransform* Spanned(const std::string& name, engine::Node* parent, engine::Vec2 anchorMin,
                               engine::Vec2 anchorMax, engine::Vec2 offsetMin, engine::Vec2 offsetMax) {
    auto* rect = engine::RectTransform::CreateNode(name, parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

engine::Image* Picture(engine::RectTransform* rect, std::shared_ptr<engine::Sprite> sprite, engine::Color color) {
    auto* image = rect->GetNode()->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->color = color;
    return image;
}

engine::Image* Decoration(engine::RectTransform* rect, std::shared_ptr<engine::Sprite> sprite, engine::Color color) {
    engine::Image* image = Picture(rect, std::move(sprite), color);
    // Without this the picture would take taps meant for a button beneath it.
    image->raycastTarget = false;
    return image;
}

engine::Button* MakeButton(engine::Image* image) {
    auto* button = image->GetNode()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    return button;
}

engine::Text* Label(engine::RectTransform* rect, std::string text, int fontSize, engine::Color color,
                    engine::TextAnchor alignment) {
    auto* label = rect->GetNode()->AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

// Uses rect as both scroll view and viewport, with one child that holds the cells. lineCount means
// columns when vertical and rows when horizontal.
engine::ScrollRect* ScrollGrid(engine::RectTransform* rect, bool vertical, engine::Vec2 cellSize, engine::Vec2 spacing,
                               int lineCount) {
    engine::Node* node = rect->GetNode();
    // A see-through image makes the whole view draggable.
    Picture(rect, nullptr, engine::Color::Clear());
    auto* scroll = node->AddComponent<engine::ScrollRect>();
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    auto* content = engine::RectTransform::CreateNode("Content", node);
    // The content is pinned to the edge where scrolling starts and stretched across the other
    // axis. Its pivot lies on that edge, so added cells extend it away from the start.
    if (vertical) {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
    }
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    auto* grid = content->GetNode()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cellSize;
    grid->spacing = spacing;
    // The outer margin equals the gap between cells. Seven cells 150 high, in three columns with
    // spacing 10, make three rows and a content height of 3 * 150 + 2 * 10 + 2 * 10 = 490.
    grid->padding = {spacing.x, spacing.x, spacing.y, spacing.y};
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    // Cells fill across the scroll direction first, so a new line begins after lineCount cells.
    grid->startAxis = vertical ? engine::GridLayoutGroup::Axis::Horizontal : engine::GridLayoutGroup::Axis::Vertical;
    grid->constraint = vertical ? engine::GridLayoutGroup::Constraint::FixedColumnCount
                                : engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = lineCount;
    // Just the scrolling axis is fitted to the cells; the other keeps the size its anchors give.
    auto* fitter = content->GetNode()->AddComponent<engine::ContentSizeFitter>();
    (vertical ? fitter->verticalFit : fitter->horizontalFit) = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    scroll->viewport = rect;
    return scroll;
}

// A missing picture is logged and returned as null, which Picture() accepts, so the interface is
// still built with a plain block in its place.
std::shared_ptr<engine::Sprite> Art(const std::string& path) {
    auto sprite = engine::Sprite::Load(path);
    if (!sprite) spdlog::warn("no picture {}", path);
    return sprite;
}

// The side insets of the text come from the height, not the width: a pill 120 high keeps 30 units
// free at each end however long it is. The label starts empty, and the caller sets the word
// through the returned Pill.
Pill PillButton(const std::string& name, engine::Node* parent, engine::Vec2 anchor, engine::Vec2 position,
                engine::Vec2 size, engine::Color tint, int fontSize) {
    auto* rect = Placed(name, parent, anchor, position, size);
    Pill pill;
    pill.button = MakeButton(Picture(rect, Art("UI/Static/button"), tint));
    // The art's highlight sits at the top: the word sits a little low.
    auto* words = Spanned("Text", rect->GetNode(), {0, 0}, {1, 1}, {size.y * 0.25f, size.y * 0.08f},
                          {-size.y * 0.25f, -size.y * 0.05f});
    pill.label = FittedLabel(words, fontSize, engine::Color::White());
    return pill;
}

engine::Text* FittedLabel(engine::RectTransform* rect, int fontSize, engine::Color color, engine::TextAnchor alignment) {
    engine::Text* label = Label(rect, "", fontSize, color, alignment);
    label->resizeTextForBestFit = true;
    // Integer division: 54 gives a minimum of 27, and 25 gives 12.
    label->resizeTextMinSize = fontSize / 2;
    label->resizeTextMaxSize = fontSize;
    return label;
}

void CentredRow(engine::Node* node, float spacing) {
    auto* row = node->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = spacing;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    // With forced expansion the children would share out the spare room, and the row would no
    // longer sit together in the centre.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
}

// Names just the end values, 1 for both alpha and scale; the closed values it opens from, alpha 0
// and scale 0.85, are set by MakePopup.
engine::Tween PopupTween(engine::CanvasGroup* group, engine::Node* panel) {
    constexpr float kOpenSeconds = 0.25f;
    engine::Sequence open = engine::Tweens::NewSequence();
    open.Append(engine::Tweens::Fade(group, 1.0f, kOpenSeconds).SetEase(engine::Ease::OutQuad));
    // Joined, so it runs alongside the fade. OutBack carries the scale slightly past full size
    // before it settles.
    open.Join(engine::Tweens::Scale(panel, 1.0f, kOpenSeconds).SetEase(engine::Ease::OutBack));
    const engine::Ref<engine::CanvasGroup> target(group);
    // Runs in both directions: opening, the window starts taking the pointer once alpha passes
    // 0.01, and closing, it lets go at that same point.
    open.OnUpdate([target] {
        if (!target) return;
        target->blocksRaycasts = target->alpha > 0.01f;
        target->interactable = target->blocksRaycasts;
    });
    open.SetTarget(engine::Ref<engine::Object>(group));
    // Auto-kill is off so the tween outlives its end and can be played backwards; paused, it
    // leaves the window closed until the caller plays it.
    open.SetAutoKill(false).SetPaused(true);
    return open;
}

Popup MakePopup(const std::string& name, engine::Node* parent, engine::Vec2 size) {
    constexpr float kClosedScale = 0.85f;
    Popup popup;
    popup.root = Stretched(name, parent);
    engine::Node* node = popup.root->GetNode();
    popup.group = node->AddComponent<engine::CanvasGroup>();
    // Set by hand because the tween's update, which otherwise derives the two pointer flags from
    // alpha, has not run yet.
    popup.group->alpha = 0;
    popup.group->blocksRaycasts = false;
    popup.group->interactable = false;
    // The backdrop takes the taps meant for what lies below while the window shows.
    Picture(Stretched("Dim", node), nullptr, {0.25f, 0.12f, 0.2f, 0.55f});
    popup.panel = Placed("Panel", node, {0.5f, 0.5f}, {0, 0}, size);
    // The scale is on the panel alone, so the backdrop covers the whole parent throughout the
    // animation.
    popup.panel->GetNode()->SetLocalScale({kClosedScale, kClosedScale, 1});
    return popup;
}

}  // namespace app::ui
