/*
 * Places a sprite around its pivot in local units and hands it to the painter with the view's
 * matrix and the node's world matrix combined.
 */
#include "platform/world/SpriteRenderer.h"

#include "platform/core/Node.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Vec2 size = sprite->BoundsSize();
    const Vec2 pivot = sprite->Pivot();
    // The pivot is a fraction of the size: a 2 by 1 sprite with pivot (0.5, 0.5) gives {-1, -0.5,
    // 2, 1}, which puts the pivot on the local origin.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

float SpriteRenderer::WorldZ() const { return GetNode()->WorldMatrix().z; }

void SpriteRenderer::Render(Painter& painter, const View& view) {
    if (!sprite || !sprite->HasPixels() || !GetNode()->ActiveInHierarchy()) return;
    painter.DrawSprite(*sprite, sprite->TextureRect(), view.worldToScreen * GetNode()->WorldMatrix(),
                        LocalBounds(), color, flipX, flipY);
}

void SpriteRenderer::OnEnable() { Show(); }

void SpriteRenderer::OnDisable() { Hide(); }

void SpriteRenderer::OnDestroy() { Hide(); }

}  // namespace engine
