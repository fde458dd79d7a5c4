#pragma once

#include <limits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Ray.h"

namespace engine {

class BoxCollider;
class Node;

struct RaycastHit {
    Ref<BoxCollider> collider;
    Ref<Node> transform;
    Vec3 point;
    Vec3 normal{0, 0, -1};
    float distance = 0;
};

// Ray casts against the enabled box colliders of active objects.
class Physics {
public:
    // The nearest hit along the ray; false when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity());
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());
};

}  // namespace engine
