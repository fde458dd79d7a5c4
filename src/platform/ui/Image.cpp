/*
 * Draws a sprite, or a flat colour, into the node's rectangle and reports the sprite's pixel size
 * as the preferred size. Draw first narrows the rectangle to the sprite's aspect, then cuts it for
 * the fill, so the fill amount applies to the fitted picture.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <functional>

#include "platform/render/Painter.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite) return;
    auto* rt = GetRectTransform();
    const Vec2 size = sprite->PixelSize();
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

// Identifies the sprite by address: assigning another sprite changes the value, altering the same
// one in place does not.
std::size_t Image::ShapeOf(const Component& image) {
    return std::hash<const void*>{}(static_cast<const Image&>(image).sprite.get());
}

float Image::PreferredWidth() const { return sprite ? sprite->PixelSize().x : 0; }

float Image::PreferredHeight() const { return sprite ? sprite->PixelSize().y : 0; }

void Image::Draw(Painter& painter, const Affine2D& localToScreen, float alpha) {
    Rect local = LocalRect();
    const Color tint = DrawColor(alpha);
    if (!sprite || !sprite->HasPixels()) {
        painter.FillRect(localToScreen, local, tint);
        return;
    }
    Rect source = sprite->TextureRect();
    if (preserveAspect && source.width > 0 && source.height > 0 && local.width > 0 && local.height > 0) {
        const float aspect = source.width / source.height;
        // A 200 x 100 rectangle with a square sprite becomes 100 wide and moves right by 50 to
        // stay centred.
        if (local.width / local.height > aspect) {
            const float w = local.height * aspect;
            local.x += (local.width - w) * 0.5f;
            local.width = w;
        } else {
            const float h = local.width / aspect;
            local.y += (local.height - h) * 0.5f;
            local.height = h;
        }
    }
    if (type == Type::Filled) {
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            const float keep = local.width * amount;
            // The source is cut by the same fraction, so the picture is revealed rather than
            // squeezed: 64 wide at 0.25 loses 48 and keeps 16.
            const float cut = source.width * (1 - amount);
            if (fillOrigin == 1) {
                local.x += local.width - keep;
                source.x += cut;
            }
            local.width = keep;
            source.width -= cut;
        } else {
            const float keep = local.height * amount;
            const float cut = source.height * (1 - amount);
            // Local y grows upwards but source y downwards, so filling from the bottom skips the
            // source's top rows.
            if (fillOrigin == 1) local.y += local.height - keep;
            else source.y += cut;
            local.height = keep;
            source.height -= cut;
        }
    }
    painter.DrawSprite(*sprite, source, localToScreen, local, tint);
}

}  // namespace engine
