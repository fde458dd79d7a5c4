#pragma once

#include "platform/core/Component.h"

namespace engine {

// Clips drawing and pointer hits of everything under its node to the node's rectangle.
class RectMask2D : public Component {
public:
    RectMask2D() { AddRoles(kRectMask); }
};

}  // namespace engine
