/*
 * Keeps a process-wide list of enabled colliders, which ray casts walk. Components enter it in
 * OnEnable and leave in OnDisable or OnDestroy; erasing an absent one does nothing.
 */
#include "platform/world/BoxCollider.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/world/SpriteRenderer.h"

namespace engine {
namespace {

std::vector<BoxCollider*>& EnabledColliders() {
    static std::vector<BoxCollider*> colliders;
    return colliders;
}

}  // namespace

// This is the live list: enabling or disabling a collider while walking it can invalidate the
// iteration.
const std::vector<BoxCollider*>& BoxCollider::AllColliders() { return EnabledColliders(); }

void BoxCollider::Awake() {
    const auto* renderer = GetNode()->GetComponent<SpriteRenderer>();
    if (renderer == nullptr || !renderer->sprite) return;
    const Rect bounds = renderer->LocalBounds();
    size = {bounds.width, bounds.height, 0.2f};
    // Follows an off-centre sprite: bounds from x 0 with width 2 give centre 1.
    center = {bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f, 0};
}

void BoxCollider::OnEnable() {
    auto& all = EnabledColliders();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void BoxCollider::OnDisable() { std::erase(EnabledColliders(), this); }

void BoxCollider::OnDestroy() { std::erase(EnabledColliders(), this); }

}  // namespace engine
