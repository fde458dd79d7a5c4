/*
 * Casts rays against enabled boxes by testing only the face that looks towards the ray along z,
 * not the sides. The crossing point is taken into the node's local space, where the box is an
 * upright rectangle. Raycast takes the first of the sorted hits and leaves its output untouched on
 * a miss.
 */
#include "platform/world/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/world/BoxCollider.h"

namespace engine {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    // A ray almost parallel to the faces would divide by nearly zero below.
    if (std::fabs(ray.direction.z) < 1e-6f) return hits;
    for (BoxCollider* collider : BoxCollider::AllColliders()) {
        if (!collider->IsActiveAndEnabled()) continue;
        const Affine2D world = collider->GetNode()->WorldMatrix();
        const float half = std::fabs(collider->size.z) * 0.5f;
        // With direction z 1 and a 0.2 deep box at z 0, the face is at -0.1; from z -10 the
        // distance is 9.9.
        const float zNear = world.z + collider->center.z - (ray.direction.z > 0 ? half : -half);
        const float distance = (zNear - ray.origin.z) / ray.direction.z;
        // A negative distance means the face is behind the origin, as when the ray starts inside
        // the box.
        if (distance < 0 || distance > maxDistance) continue;
        const Vec3 point = ray.GetPoint(distance);
        const Vec2 local = world.Inverse().Apply(point.xy());
        if (std::fabs(local.x - collider->center.x) > std::fabs(collider->size.x) * 0.5f ||
            std::fabs(local.y - collider->center.y) > std::fabs(collider->size.y) * 0.5f)
            continue;
        hits.push_back({collider, collider->GetNode(), point, {0, 0, ray.direction.z > 0 ? -1.0f : 1.0f}, distance});
    }
    // Stable, so equal distances keep the order of the collider list.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    auto hits = RaycastAll(ray, maxDistance);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace engine
