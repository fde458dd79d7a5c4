#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Math.h"

namespace engine {

class Node;

// What a script can see of a node: path, activity, components (with "enabled", a parallel list of
// whether each is enabled), text, sprite, colour, local transform, sorting order, screen rectangle
// (bottom-left origin, y up, pixels) and children.
class NodeDescriber {
public:
    static nlohmann::json Describe(const Node& node);
    // Describe, with the children described down to `depth` more levels (names below that).
    static nlohmann::json Tree(const Node& node, int depth);
    // The node's rectangle on screen: its UI rectangle, or a sprite's bounds seen by the main camera.
    static std::optional<Rect> ScreenRect(const Node& node);
    // Where a finger would press the node: its rectangle's centre, or its position on screen.
    static std::optional<Vec2> ScreenCentre(const Node& node);
};

}  // namespace engine
