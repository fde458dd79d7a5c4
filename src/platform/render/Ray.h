/*
 * Finds points along a ray, counting distance in lengths of its direction.
 */
#pragma once

#include "platform/core/Math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
