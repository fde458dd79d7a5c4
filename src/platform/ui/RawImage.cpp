/*
 * Draws one of two image sources, or a plain tinted rectangle when neither is set. The setters
 * keep at most one source; where both public fields are filled directly, the ordinary texture wins
 * in sizing and drawing alike. The part picked by uvRect decides both what is drawn and the native
 * size.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/Painter.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> value) {
    texture = std::move(value);
    renderTexture.reset();
}

void RawImage::SetRenderTexture(std::shared_ptr<RenderTexture> value) {
    renderTexture = std::move(value);
    texture.reset();
}

void RawImage::SetNativeSize() {
    float w = 0, h = 0;
    if (texture) {
        w = static_cast<float>(texture->Width());
        h = static_cast<float>(texture->Height());
    } else if (renderTexture) {
        w = static_cast<float>(renderTexture->Width());
        h = static_cast<float>(renderTexture->Height());
    } else {
        return;
    }
    auto* rt = GetRectTransform();
    // The size is that of the shown part: a 200 wide texture with uvRect.width 0.5 gives a 100
    // wide rectangle.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w * uvRect.width);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h * uvRect.height);
}

void RawImage::Draw(Painter& painter, const Affine2D& localToScreen, float alpha) {
    const Rect local = LocalRect();
    const Color tint = DrawColor(alpha);
    const auto sourceOf = [&](float w, float h) {
        // uvRect counts y from the bottom while the source rectangle counts rows from the top,
        // hence the flip: y 0 and height 0.25 of a 100 high texture start at row 75.
        return Rect{uvRect.x * w, (1 - uvRect.y - uvRect.height) * h, uvRect.width * w, uvRect.height * h};
    };
    if (texture) {
        painter.DrawTexture(*texture, sourceOf(static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
                            localToScreen, local, tint);
    } else if (renderTexture) {
        painter.DrawRenderTexture(*renderTexture,
                                  sourceOf(static_cast<float>(renderTexture->Width()), static_cast<float>(renderTexture->Height())),
                                  localToScreen, local, tint);
    } else {
        painter.FillRect(localToScreen, local, tint);
    }
}

}  // namespace engine
