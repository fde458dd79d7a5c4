#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// A box for ray casts and pointer callbacks, in the node's local space. Added next to a sprite it
// takes the sprite's size (0.2 units deep).
class BoxCollider : public Component {
public:
    Vec3 size{1, 1, 1};
    Vec3 center{};

    static const std::vector<BoxCollider*>& AllColliders();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
