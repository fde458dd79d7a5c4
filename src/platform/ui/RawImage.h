#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

namespace engine {

class RenderTexture;
class Texture;

// A texture (or a camera's render target) stretched over the node's rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    std::shared_ptr<RenderTexture> renderTexture;
    // Part of the texture shown, in 0..1 (x, y from the bottom-left).
    Rect uvRect{0, 0, 1, 1};

    void SetTexture(std::shared_ptr<Texture> value);
    void SetRenderTexture(std::shared_ptr<RenderTexture> value);
    void SetNativeSize();

    void Draw(Painter& painter, const Affine2D& localToScreen, float alpha) override;
};

}  // namespace engine
