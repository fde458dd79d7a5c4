#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// Alpha, interactivity and ray blocking for a node and everything under it; nested groups
// multiply (alpha) and combine (flags) unless a group ignores its parents.
class CanvasGroup : public Component {
public:
    CanvasGroup() { AddRoles(kCanvasGroup); }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float GetAlpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    // The groups' combined values at a node (1 / true with no groups).
    static float AlphaAt(const Node* node);
    static bool InteractableAt(const Node* node);
    static bool BlocksRaycastsAt(const Node* node);
};

}  // namespace engine
