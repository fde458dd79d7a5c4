/*
 * Clamps the local position on every Update, so x 500 becomes 470.
 */
#include "app/views/RangePos.h"

#include <algorithm>

namespace app {

void RangePos::Update() {
    const engine::Vec3 p = GetNode()->LocalPosition();
    GetNode()->SetLocalPosition({std::clamp(p.x, 30.0f, 470.0f), std::clamp(p.y, -220.0f, 220.0f), 0});
}

}  // namespace app
