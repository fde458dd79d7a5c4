#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/ShapeWatch.h"

namespace engine {

// A sprite stretched over the node's rectangle (a plain colour block without a sprite),
// optionally filled part way.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0: fill from the left / bottom; 1: from the right / top.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool preserveAspect = false;

    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    void Draw(Painter& painter, const Affine2D& localToScreen, float alpha) override;

protected:
    void LiveChanged(bool live) override { shapeWatch_.SetLive(live); }

private:
    // The preferred size is the sprite's.
    static std::size_t ShapeOf(const Component& image);

    ShapeWatch shapeWatch_{*this, &Image::ShapeOf};
};

}  // namespace engine
