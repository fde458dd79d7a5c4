/*
 * Finds nodes by path or name among the roots a scene owns, and destroys those roots.
 */
#include "platform/core/Scene.h"

#include <deque>

#include "platform/core/Node.h"

namespace engine {

Scene::~Scene() { DestroyAll(); }

Node* Scene::GetRoot(int index) const {
    if (index < 0 || index >= RootCount()) return nullptr;
    return roots_[static_cast<std::size_t>(index)].get();
}

Node* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : roots_)
        if (root->Name() == name) return root.get();
    return nullptr;
}

Node* Scene::Find(std::string_view pathOrName) const {
    const auto slash = pathOrName.find('/');
    if (slash != std::string_view::npos) {
        // For "Canvas/Menu/Button" this finds root "Canvas", which then looks up "Menu/Button".
        // Only the first root of that name is tried.
        Node* root = FindRoot(pathOrName.substr(0, slash));
        return root ? root->Find(pathOrName.substr(slash + 1)) : nullptr;
    }
    // Breadth-first, so a root wins over a deeper node of the same name.
    std::deque<Node*> queue;
    for (const auto& root : roots_) queue.push_back(root.get());
    while (!queue.empty()) {
        Node* n = queue.front();
        queue.pop_front();
        if (n->Name() == pathOrName) return n;
        for (int i = 0; i < n->ChildCount(); ++i) queue.push_back(n->GetChild(i));
    }
    return nullptr;
}

// Ends only because DestroySelf takes the root out of roots_.
void Scene::DestroyAll() {
    while (!roots_.empty()) Object::DestroyImmediate(roots_.back().get());
}

}  // namespace engine
