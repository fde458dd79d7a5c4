/*
 * Walks the node trees of the active and the kept scene and collects one sentence for each fault
 * seen on a label or a button. The banner is located first, because each later check compares
 * against its box. On the way down, the visible window and the opacity are passed by value, so a
 * mask or a fading group affects its own subtree and not its siblings. Boxes are compared in
 * screen pixels, with bottom below top.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/CodePoints.h"

namespace testsupport {

// What a player would call broken on the screen as it is now, one line each: a label that shows
// nothing or draws a character its font lacks (a box), a label or a button cut by the edge of the
// screen, a label or a button under the ad banner. Only what is drawn counts: active, enabled, not
// faded out, inside the screen and its scroll views' windows.
class ScreenProblems {
public:
    static std::vector<std::string> Find() {
        ScreenProblems check;
        check.FindBanner();
        // Roots start with an unbounded window and full opacity; masks and groups further down
        // reduce them.
        for (engine::Scene* scene : {&engine::SceneManager::ActiveScene(), &engine::SceneManager::KeptScene()})
            for (int i = 0; i < scene->RootCount(); ++i) check.Visit(scene->GetRoot(i), Everything(), 1);
        return check.problems_;
    }

private:
    struct Box {
        float left, bottom, right, top;
        // Meet gives a negative extent for boxes that lie apart, so this also answers whether two
        // boxes overlap. A shared strip under half a pixel counts as none.
        bool Empty() const { return right - left < 0.5f || top - bottom < 0.5f; }
        Box Meet(const Box& o) const {
            return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right), std::min(top, o.top)};
        }
        // Inside `o`, allowing a pixel of rounding.
        bool Within(const Box& o) const {
            return left >= o.left - 1 && bottom >= o.bottom - 1 && right <= o.right + 1 && top <= o.top + 1;
        }
    };

    static Box Everything() { return {-1e9f, -1e9f, 1e9f, 1e9f}; }
    static Box TheScreen() {
        return {0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    }

    // A local rectangle of the node, in screen pixels.
    static Box OnScreen(engine::Node* node, engine::Rect local) {
        const engine::Affine2D world = node->WorldMatrix();
        const engine::Canvas* canvas = engine::Canvas::LayerOf(node);
        const engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
        // Starts inside out, so the first corner sets all four sides. All corners are needed
        // because a rotated node can have its extremes at any of them.
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        for (const engine::Vec2 corner : {engine::Vec2{local.x, local.y}, engine::Vec2{local.x + local.width, local.y},
                                          engine::Vec2{local.x, local.y + local.height},
                                          engine::Vec2{local.x + local.width, local.y + local.height}}) {
            const engine::Vec2 p = world.Apply(corner);
            const engine::Vec2 s = camera ? camera->WorldToScreenPoint({p.x, p.y, world.z}).xy() : p;
            box = {std::min(box.left, s.x), std::min(box.bottom, s.y), std::max(box.right, s.x), std::max(box.top, s.y)};
        }
        return box;
    }

    // Where a label's letters are: its text's size placed in its rectangle by its alignment.
    static engine::Rect Ink(const engine::Text& text, engine::Rect rect) {
        // A wrapping label never gets wider than its rectangle: a preferred width of 350 in a
        // rectangle of 200 gives 200, while an overflowing one keeps 350 and may stick out.
        const float width = text.horizontalOverflow == engine::Text::HorizontalOverflow::Wrap
                                ? std::min(text.PreferredWidth(), rect.width)
                                : text.PreferredWidth();
        const float height = text.PreferredHeight();
        // The spare width is shared out by the column factor: 60 wide in 100 at factor 0.5 starts
        // 20 in, and 140 wide in 100 starts 20 before the left edge.
        const float x = rect.x + (rect.width - width) * engine::AnchorColumn(text.alignment);
        // The row factor runs from the top down: 0 puts the ink against the upper edge of the
        // rectangle, 1 against the lower one.
        const float y = rect.y + rect.height - height - (rect.height - height) * engine::AnchorRow(text.alignment);
        return {x, y, width, height};
    }

    void FindBanner() {
        engine::Node* banner = engine::SceneManager::Find("TestBanner");
        // Returning here leaves bannerNode_ null, which switches the banner check off.
        if (banner == nullptr || !banner->ActiveInHierarchy()) return;
        for (int i = 0; i < banner->ChildCount(); ++i)
            if (auto* strip = banner->GetChild(i)->GetComponent<engine::RectTransform>()) {
                banner_ = OnScreen(strip->GetNode(), strip->GetRect());
                bannerNode_ = banner;
                return;
            }
    }

    void Visit(engine::Node* node, Box window, float alpha) {
        // ActiveSelf is enough, since the walk never gets below an inactive parent.
        if (!node->ActiveSelf()) return;
        if (auto* group = node->GetComponent<engine::CanvasGroup>(); group && group->Enabled())
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        if (alpha <= 0.01f) return;
        if (auto* canvas = node->GetComponent<engine::Canvas>(); canvas && !canvas->Enabled()) return;
        const auto* rect = node->GetComponent<engine::RectTransform>();
        // The mask clips its own node as well as the children, so the window shrinks before the
        // check.
        if (rect && node->GetComponent<engine::RectMask2D>()) window = window.Meet(OnScreen(node, rect->GetRect()));
        if (rect && !window.Empty()) Check(node, *rect, window, alpha);
        for (int i = 0; i < node->ChildCount(); ++i) Visit(node->GetChild(i), window, alpha);
    }

    void Check(engine::Node* node, const engine::RectTransform& rect, const Box& window, float alpha) {
        const auto* text = node->GetComponent<engine::Text>();
        const bool label = text && text->Enabled() && text->color.a * alpha > 0.01f;
        const auto* button = node->GetComponent<engine::Button>();
        if (!label && !(button && button->Enabled())) return;
        // A label is judged by its letters and not by its rectangle, which may reach past the
        // screen without anything visible being cut. A node with both a visible label and a button
        // is judged as a label.
        const Box drawn = label ? OnScreen(node, Ink(*text, rect.GetRect())) : OnScreen(node, rect.GetRect());
        const Box seen = drawn.Meet(window);
        // Something wholly outside the screen or scrolled out of its window is not seen, so it is
        // no problem.
        if (seen.Meet(TheScreen()).Empty()) return;
        const std::string what = (label ? "the label " : "the button ") + node->Path();
        if (label) CheckWords(*text, what);
        // Tests the part left by the window, so a row cut by its scroll view passes while that
        // view is on the screen. On a 540 pixel wide screen, a right edge at 540.5 passes and one
        // at 560 is reported.
        if (!seen.Within(TheScreen())) problems_.push_back(what + " is cut by the edge of the screen");
        if (bannerNode_ && !node->IsChildOf(bannerNode_) && !seen.Meet(banner_).Empty())
            problems_.push_back(what + " is under the banner");
    }

    void CheckWords(const engine::Text& text, const std::string& what) {
        const std::vector<char32_t> points = CodePoints(text.GetText());
        // Spaces and control characters draw nothing; all_of also holds for an empty list.
        if (std::all_of(points.begin(), points.end(), [](char32_t p) { return p <= U' '; })) {
            problems_.push_back(what + " shows no text");
            return;
        }
        engine::Font* font = text.UsedFont();
        // Stops at the first character without a glyph, so a label adds one such line however many
        // it lacks. Without a font, each visible character counts as lacking.
        for (const char32_t point : points)
            if (point > U' ' && (font == nullptr || !font->HasGlyph(point))) {
                problems_.push_back(what + " draws \"" + text.GetText() + "\" with a box for a character its font lacks");
                return;
            }
    }

    std::vector<std::string> problems_;
    // Holds a real position only once bannerNode_ is set.
    Box banner_{};
    engine::Node* bannerNode_ = nullptr;
};

// Fails the running test once for each problem on the screen, naming the shot it was seen on.
inline void ExpectNoScreenProblems(const std::string& shot) {
    // ADD_FAILURE does not end the test, so the remaining problems are reported too.
    for (const std::string& problem : ScreenProblems::Find()) ADD_FAILURE() << shot << ": " << problem;
}

}  // namespace testsupport
