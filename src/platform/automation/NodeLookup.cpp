/*
 * Resolves the names used by scripts to live nodes, returning null when nothing fits. Every search
 * starts from the same list of roots, active scene first. Paths walk down from a matching root,
 * while name and class searches share one breadth-first walk with different tests.
 */
#include "platform/automation/NodeLookup.h"

#include <deque>
#include <functional>

#include "platform/automation/ComponentNames.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace engine {
namespace {

// All roots are queued before any child, so depth outranks scene: a kept root matches before a
// child in the active scene.
Node* BreadthFirst(const std::function<bool(const Node&)>& matches) {
    std::deque<Node*> queue;
    for (Node* root : NodeLookup::Roots()) queue.push_back(root);
    while (!queue.empty()) {
        Node* node = queue.front();
        queue.pop_front();
        if (matches(*node)) return node;
        for (int i = 0; i < node->ChildCount(); ++i) queue.push_back(node->GetChild(i));
    }
    return nullptr;
}

}  // namespace

std::vector<Node*> NodeLookup::Roots() {
    std::vector<Node*> roots;
    for (Scene* scene : {&SceneManager::ActiveScene(), &SceneManager::KeptScene()})
        for (int i = 0; i < scene->RootCount(); ++i) roots.push_back(scene->GetRoot(i));
    return roots;
}

Node* NodeLookup::ByPath(const std::string& path) {
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    // "Hud/Panel/Close" splits into the root "Hud" and the rest "Panel/Close"; without a slash the
    // whole path is the root's name.
    const std::string rootName = path.substr(0, slash);
    for (Node* root : Roots()) {
        if (root->Name() != rootName) continue;
        if (slash == std::string::npos) return root;
        // Roots may share a name, so a failed search below one moves on to the next.
        if (Node* found = root->Find(std::string_view(path).substr(slash + 1))) return found;
    }
    return nullptr;
}

Node* NodeLookup::ByName(const std::string& name) {
    return BreadthFirst([&](const Node& node) { return node.Name() == name; });
}

Node* NodeLookup::ByComponent(const std::string& className) {
    return BreadthFirst([&](const Node& node) {
        for (const auto& component : node.Components())
            if (ComponentNames::Matches(*component, className)) return true;
        return false;
    });
}

}  // namespace engine
