#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderable.h"
#include "platform/ui/RaycastResult.h"

namespace engine {

class Camera;

// Draws the UI under its node. A root canvas covers the screen (overlay) or sits in front of a
// camera (camera mode) and sorts with the world's sprites; a nested canvas with
// overrideSorting draws as its own layer with its own sorting order.
class Canvas : public Component, public Renderable {
public:
    Canvas() { AddRoles(kCanvas); }
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    const Canvas* RootCanvas() const;
    // Draws its own layer: a root canvas or one that overrides sorting.
    bool DrawsItself() const;
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The camera used for screen conversions of this canvas' UI; null for overlays.
    const Camera* EventCamera() const;
    // World to screen pixels for this canvas' UI.
    Affine2D ViewMatrix() const;
    // Places a root canvas over its screen or camera; the layout pass calls it.
    void UpdateRootLayout();
    // Appends the raycast targets of this layer under `screen` (unsorted).
    void Raycast(Vec2 screen, int canvasRank, std::vector<RaycastResult>& out);

    // Enabled canvases, in order of enabling.
    static const std::vector<Canvas*>& AllCanvases();
    // Runs the layout pass now.
    static void ForceUpdateCanvases();
    // The canvas a node is drawn by (the nearest one above drawing itself); null outside canvases.
    static Canvas* LayerOf(Node* node);

    RenderSpace Space() const override;
    int SortingOrder() const override;
    float WorldZ() const override;
    const Camera* ViewCamera() const override;
    void Render(Painter& painter, const View& view) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Vec2 PixelSize() const;
};

}  // namespace engine
