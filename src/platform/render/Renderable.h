#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace engine {

class Camera;
class Painter;

enum class RenderSpace { World, CameraCanvas, Overlay };

// What a drawing pass hands to each drawable: where world coordinates land on the target.
struct View {
    Affine2D worldToScreen;
    int width = 0;
    int height = 0;
    const Camera* camera = nullptr;
};

// Something the render queue draws: a sprite, a particle system, a whole canvas. Drawables
// enter the queue with Show (usually from OnEnable) and leave it with Hide.
class Renderable {
public:
    Renderable() = default;
    virtual ~Renderable();
    Renderable(const Renderable&) = delete;
    Renderable& operator=(const Renderable&) = delete;

    virtual RenderSpace Space() const { return RenderSpace::World; }
    virtual int SortingOrder() const = 0;
    // World z of the drawable; for a camera canvas, the z of its plane.
    virtual float WorldZ() const = 0;
    // The camera a camera canvas belongs to (null: drawn as an overlay).
    virtual const Camera* ViewCamera() const { return nullptr; }
    virtual void Render(Painter& painter, const View& view) = 0;

    bool IsShown() const { return shown_; }
    // Order of entering the queue; breaks ties between equal sorting orders and depths.
    std::uint64_t Sequence() const { return sequence_; }

protected:
    void Show();
    void Hide();

private:
    friend class RenderQueue;
    bool shown_ = false;
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
