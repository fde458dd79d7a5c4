#pragma once

#include <vector>

namespace engine {

class Camera;
class Painter;
class Renderable;
class RenderTexture;

// Every shown drawable, and the order they are drawn in. A camera draws world drawables and its
// camera canvases together, by sorting order, then farther first, then by order of showing;
// overlay canvases (and camera canvases without a live camera) follow on top by sorting order.
class RenderQueue {
public:
    static void Add(Renderable* item);
    static void Remove(Renderable* item);
    static const std::vector<Renderable*>& Items();

    // The drawables a camera draws, in drawing order.
    static std::vector<Renderable*> CameraPass(const Camera& camera);
    static std::vector<Renderable*> OverlayPass();

    // Draws the whole frame into the painter's target: cameras with targets first, then the
    // screen cameras in depth order, then the overlays.
    static void RenderScreen(Painter& painter);
    // Draws one camera's view over the painter's whole target; `clear` false leaves out the
    // camera's own background, so what it draws lands on whatever the target holds.
    static void RenderCamera(const Camera& camera, Painter& painter, bool clear = true);
    // Draws one camera's view into an off-screen target.
    static void RenderCameraToTarget(const Camera& camera, RenderTexture& target);
    static void Reset();
};

}  // namespace engine
