#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/ui/Graphic.h"

namespace engine {

// A colour over the node's rectangle with a hole left open, drawn as a mesh. The hole is read
// from the material every frame, in the node's local units:
//   "_MaskType"  0 circle, 1 rectangle
//   "_Center"    the hole's centre (x, y of a four-component vector)
//   "_Silder"    the circle's radius
//   "_SliderX", "_SliderY"  the rectangle's half width and half height
// A hole of no size leaves nothing open. The whole rectangle, hole included, takes the pointer.
class CutoutImage : public Graphic {
public:
    static constexpr const char* kMaskType = "_MaskType";
    static constexpr const char* kCenter = "_Center";
    static constexpr const char* kRadius = "_Silder";
    static constexpr const char* kHalfWidth = "_SliderX";
    static constexpr const char* kHalfHeight = "_SliderY";

    // Width of the fade around the hole, in local units.
    float softEdge = 0;

    Material& GetMaterial() { return *material_; }
    const Material& GetMaterial() const { return *material_; }

    void Draw(Painter& painter, const Affine2D& localToScreen, float alpha) override;

private:
    std::shared_ptr<Material> material_ = std::make_shared<Material>();
};

}  // namespace engine
