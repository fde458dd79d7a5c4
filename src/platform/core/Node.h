#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {

class Component;
class Scene;

// An object in the scene graph: a name, ordered children, an active flag, a local transform and
// components. A parent owns its children and components; a root node is owned by its scene.
class Node final : public Object {
public:
    // Creates a node under `parent`, or as a root of the active scene when parent is null.
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- activation
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- hierarchy
    Node* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node* GetChild(int index) const;
    // Direct child by name (first match).
    Node* FindChild(std::string_view name) const;
    // Descendant by a path of child names separated by '/'.
    Node* Find(std::string_view path) const;
    // First descendant of that name, breadth-first.
    Node* FindDeep(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Moves this node under `parent` (null: a root of its scene); keepWorld keeps its world pose.
    void SetParent(Node* parent, bool keepWorld = true);
    bool IsChildOf(const Node* ancestor) const;
    // The path of names from the scene root, separated by '/'.
    std::string Path() const;

    // --- transform
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    Affine2D LocalMatrix() const { return Affine2D::Trs(localPosition_, localEuler_.z, localScale_); }
    Affine2D WorldMatrix() const;
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    // Rotates about the view axis by `degrees`.
    void RotateZ(float degrees) { localEuler_.z += degrees; }

    // --- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this node and its descendants, depth-first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n != nullptr; n = n->parent_)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // The first component filling a role (Component::Role); null when none does.
    Component* ComponentWithRole(std::uint32_t role) const;
    // Whether any component of this node fills one of the roles.
    bool HasRole(std::uint32_t roles) const { return (roles_ & roles) != 0; }

    // --- layout marks: what the next layout pass visits
    // Something that shapes this node's rectangle changed: the next pass lays out this node, its
    // subtree and the layout groups that place it.
    void MarkLayoutChanged();
    bool LayoutChanged() const { return layoutChanged_; }
    // Some node below this one is marked.
    bool LayoutChangedBelow() const { return layoutChangedBelow_; }
    void ClearLayoutMarks() { layoutChanged_ = layoutChangedBelow_ = false; }

protected:
    void DestroySelf() override;

private:
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class ActivationScope;
    friend class Lifecycle;

    explicit Node(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void DetachComponent(Component* component);
    std::unique_ptr<Node> Release();
    void AdoptChild(std::unique_ptr<Node> child, int index);
    void SetSceneRecursive(Scene* scene);
    void CollectComponents(std::vector<Ref<Component>>& out, bool onlyActive) const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    std::string name_;
    bool activeSelf_ = true;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_ = Vec3::One();
    bool destroying_ = false;
    bool layoutChanged_ = false;
    bool layoutChangedBelow_ = false;
    std::uint32_t roles_ = 0;  // every role of the components, or-ed
    void UpdateRoles();
};

}  // namespace engine
