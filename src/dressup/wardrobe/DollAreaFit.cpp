/*
 * Scales its node each frame by the view's height over ConstNumber::CanvasHeight, capped at 1:
 * three quarters of that height gives 0.75.
 */
#include "dressup/wardrobe/DollAreaFit.h"

#include <algorithm>

#include "dressup/data/ConstNumber.h"
#include "platform/core/Node.h"

namespace dressup {

void DollAreaFit::LateUpdate() {
    if (!view) return;
    const float height = view->GetRect().height;
    // Without a height yet, the doll would shrink to nothing.
    if (height <= 0) return;
    const float scale = std::min(1.0f, height / static_cast<float>(ConstNumber::CanvasHeight));
    if (GetNode()->LocalScale().x != scale) GetNode()->SetLocalScale({scale, scale, 1});
}

}  // namespace dressup
