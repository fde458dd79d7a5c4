#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Ray.h"

namespace engine {

class RenderTexture;

// An orthographic camera looking along +z. World units are seen at `orthographicSize` units
// from the centre to the top edge; it draws to the screen, or into `targetTexture` when one is set.
class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Depth, Nothing };

    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x314D79);
    ClearFlags clearFlags = ClearFlags::SolidColor;
    // Cameras draw in increasing depth.
    float depth = 0;
    // The camera Main() prefers.
    bool isMain = false;
    std::shared_ptr<RenderTexture> targetTexture;

    // The first enabled camera marked main, else the first enabled camera that draws to the screen.
    static Camera* Main();
    // Enabled cameras in drawing order.
    static std::vector<Camera*> AllCameras();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    // Maps world x/y to target pixels (bottom-left origin) for a target of the given size.
    Affine2D WorldToScreenMatrix(int width, int height) const;
    Affine2D WorldToScreenMatrix() const { return WorldToScreenMatrix(PixelWidth(), PixelHeight()); }
    // Screen x/y in pixels and z = distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // A screen point with z = distance in front of the camera, as a world point.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    // Draws this camera's view into its target texture now.
    void Render();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
