#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Renderable.h"
#include "platform/render/Sprite.h"

namespace engine {

// Draws a sprite in the world at 100 pixels per unit, centred on the sprite's pivot.
class SpriteRenderer : public Component, public Renderable {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;

    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    // The sprite's rectangle in local units (empty without a sprite).
    Rect LocalBounds() const;

    int SortingOrder() const override { return sortingOrder; }
    float WorldZ() const override;
    void Render(Painter& painter, const View& view) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
