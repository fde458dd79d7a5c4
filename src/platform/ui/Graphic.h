#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Canvas;
class Painter;
class RectTransform;

// Base of everything a canvas draws and hit-tests: a colour and a raycast-target flag over the
// node's rectangle.
class Graphic : public Component {
public:
    Graphic() { AddRoles(kGraphic); }
    Color color = Color::White();
    // Off: the pointer passes through this graphic.
    bool raycastTarget = true;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    // The node's RectTransform, added when missing.
    RectTransform* GetRectTransform();
    // The nearest canvas above (or on) this node.
    Canvas* GetCanvas() const;
    // Multiplies the colour while drawing (button state tints).
    void SetTransitionTint(Color tint) { transitionTint_ = tint; }

    // Draws with `localToScreen` mapping the node's local space onto the target.
    virtual void Draw(Painter& painter, const Affine2D& localToScreen, float alpha) = 0;
    // Whether a local point inside the rectangle counts as a hit.
    virtual bool IsRaycastLocationValid(Vec2 /*local*/) const { return true; }

    void Awake() override;

protected:
    // The colour to draw with: colour x state tint, alpha x inherited alpha.
    Color DrawColor(float alpha) const;
    // The node's rectangle, or a 100 x 100 one around the pivot without a RectTransform.
    Rect LocalRect() const;

private:
    Color transitionTint_ = Color::White();
};

}  // namespace engine
