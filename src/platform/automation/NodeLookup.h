#pragma once

#include <string>
#include <vector>

namespace engine {

class Node;

// Finds nodes the way scripts name them: over the active scene's roots, then the kept objects.
class NodeLookup {
public:
    // "Root/Child/Grandchild", starting at a root's name.
    static Node* ByPath(const std::string& path);
    // The first node of that name, breadth-first.
    static Node* ByName(const std::string& name);
    // The first node carrying a component of that class, breadth-first.
    static Node* ByComponent(const std::string& className);
    // The roots of the active scene followed by the kept objects.
    static std::vector<Node*> Roots();
};

}  // namespace engine
