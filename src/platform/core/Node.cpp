/*
 * Keeps the tree of nodes and tells the component lifecycle when part of it becomes active,
 * inactive or destroyed. A parent owns its children, a scene owns its roots, and a node owns its
 * components; the links upwards are plain pointers. Moves go through Release and then either
 * AdoptChild or the scene's root list. Changes to the tree's shape call MarkLayoutChanged, which
 * leaves flags for the layout pass.
 */
#include "platform/core/Node.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <deque>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TreeVersion.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) {
    auto owned = std::unique_ptr<Node>(new Node(std::move(name)));
    Node* node = owned.get();
    if (parent != nullptr) {
        node->parent_ = parent;
        node->scene_ = parent->scene_;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene& scene = SceneManager::ActiveScene();
        node->scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
    }
    node->MarkLayoutChanged();
    return node;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n != nullptr; n = n->parent_)
        if (!n->activeSelf_) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    MarkLayoutChanged();
    // Compared before and after because the node's own flag may not decide: under an inactive
    // parent both are false and no hook runs.
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    const bool now = ActiveInHierarchy();
    if (was && !now) Lifecycle::Deactivated(this);
    if (!was && now) Lifecycle::Activated(this);
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (current != nullptr && !path.empty()) {
        // For "a/b" this looks for "a" here and then for "b" below it. A trailing slash leaves an
        // empty rest, so "a/" finds "a", and an empty path returns this node.
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        current = current->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

Node* Node::FindDeep(std::string_view name) const {
    // Breadth first, so the match nearest to this node wins over deeper ones. The node itself is
    // not compared.
    std::deque<const Node*> queue(1, this);
    while (!queue.empty()) {
        const Node* n = queue.front();
        queue.pop_front();
        for (const auto& child : n->children_) {
            if (child->name_ == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

int Node::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int from = GetSiblingIndex();
    if (from < 0) return;
    const int last = static_cast<int>(list.size()) - 1;
    const int to = std::clamp(index, 0, last);
    if (from == to) return;
    MarkLayoutChanged();
    // `to` is the final position: moving A to 2 in A B C D leaves B C D after the erase and B C A
    // D after the insert.
    auto owned = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Node::IsChildOf(const Node* ancestor) const {
    // Starts at the node itself, so a node counts as its own child; SetParent relies on this to
    // refuse a move under itself.
    for (const Node* n = this; n != nullptr; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

std::string Node::Path() const {
    std::string path = name_;
    for (const Node* n = parent_; n != nullptr; n = n->parent_) path = n->name_ + "/" + path;
    return path;
}

std::unique_ptr<Node> Node::Release() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    // While it still has its parent, so a group that placed it lays out the rest again.
    MarkLayoutChanged();
    auto owned = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return owned;
}

void Node::AdoptChild(std::unique_ptr<Node> child, int index) {
    Node* raw = child.get();
    raw->parent_ = this;
    // The new parent may belong to another scene, and each node of the subtree keeps its own scene
    // pointer.
    raw->SetSceneRecursive(scene_);
    const auto at = std::clamp(index, 0, ChildCount());
    children_.insert(children_.begin() + at, std::move(child));
    raw->MarkLayoutChanged();
}

void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

void Node::SetParent(Node* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent != nullptr && parent->IsChildOf(this)) {
        spdlog::error("cannot move '{}' under its own descendant '{}'", name_, parent->name_);
        return;
    }
    // Read before Release, which cuts the parent link that WorldMatrix climbs.
    const Affine2D world = WorldMatrix();
    const bool was = ActiveInHierarchy();
    Scene* scene = scene_;
    auto owned = Release();
    if (parent != nullptr) {
        parent->AdoptChild(std::move(owned), parent->ChildCount());
    } else {
        scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    if (keepWorld) {
        // Undoes the new parent's placement: under a parent at x = 10 with scale 2, a node at
        // world x = 14 gets local x = 2. Rotation about x and y and the scale's z are kept, as the
        // matrix does not carry them.
        const Affine2D local = parent ? parent->WorldMatrix().Inverse() * world : world;
        const Vec2 s = local.Scale();
        localPosition_ = {local.tx, local.ty, local.z};
        localEuler_ = {localEuler_.x, localEuler_.y, local.RotationDegrees()};
        localScale_ = {s.x, s.y, localScale_.z};
    }
    // Asked after the pose is set, so hooks run with the node in its final place.
    const bool now = ActiveInHierarchy();
    if (was && !now) Lifecycle::Deactivated(this);
    if (!was && now) Lifecycle::Activated(this);
}

Affine2D Node::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Node::Position() const {
    const Affine2D m = WorldMatrix();
    return {m.tx, m.ty, m.z};
}

void Node::SetPosition(Vec3 world) {
    if (parent_ == nullptr) {
        localPosition_ = world;
        return;
    }
    const Affine2D parentWorld = parent_->WorldMatrix();
    const Vec2 local = parentWorld.Inverse().Apply(world.xy());
    // World depth is the sum of the local depths, so the parent's is subtracted.
    localPosition_ = {local.x, local.y, world.z - parentWorld.z};
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The node link, the ownership and the roles must be in place before Attached, which may run
    // Awake and OnEnable at once.
    raw->node_ = this;
    components_.push_back(std::move(component));
    UpdateRoles();
    MarkLayoutChanged();
    Lifecycle::Attached(raw);
}

void Node::DetachComponent(Component* component) {
    std::erase_if(components_, [component](const auto& c) { return c.get() == component; });
    UpdateRoles();
    MarkLayoutChanged();
}

void Node::UpdateRoles() {
    // Rebuilt from all components, since clearing a removed one's bits would lose a role that
    // another still fills.
    roles_ = 0;
    for (const auto& c : components_) roles_ |= c->Roles();
}

Component* Node::ComponentWithRole(std::uint32_t role) const {
    if ((roles_ & role) == 0) return nullptr;
    for (const auto& c : components_)
        if (c->Roles() & role) return c.get();
    return nullptr;
}

void Node::CollectComponents(std::vector<Ref<Component>>& out, bool onlyActive) const {
    if (onlyActive && !activeSelf_) return;
    // A node's own components come before those of its children, so parents get their hooks first.
    // Refs are stored because a hook may destroy components further down the list.
    for (const auto& c : components_) out.emplace_back(c.get());
    for (const auto& child : children_) child->CollectComponents(out, onlyActive);
}

void Node::MarkLayoutChanged() {
    TreeVersion::Bump();
    // A group or a fitter above places this node among its siblings: it lays them out again.
    Node* changed = this;
    // Climbs through nested groups: for a cell in a row in a list, where row and list are both
    // layout controllers, the list is the one marked.
    while (changed->parent_ != nullptr && changed->parent_->HasRole(Component::kLayoutController))
        changed = changed->parent_;
    changed->layoutChanged_ = true;
    // Stops at the first ancestor already flagged, which works only while a flagged node has all
    // its ancestors flagged too; code that clears the flags must keep to that.
    for (Node* above = changed->parent_; above != nullptr && !above->layoutChangedBelow_; above = above->parent_)
        above->layoutChangedBelow_ = true;
}

void Node::DestroySelf() {
    if (destroying_) return;
    // Set before any hook runs, so a hook that destroys this node again returns at once.
    destroying_ = true;
    // Gives the whole subtree OnDisable before any component in it gets OnDestroy; TearDown then
    // finds them no longer live.
    if (ActiveInHierarchy()) Lifecycle::Deactivated(this);
    std::vector<Ref<Component>> components;
    CollectComponents(components, false);
    for (auto& ref : components)
        if (Component* c = ref.Get()) Lifecycle::TearDown(c);
    // Released after the hooks, which can still reach the parent. The node and its subtree are
    // deleted when `owned` goes out of scope, so nothing may use this node afterwards.
    auto owned = Release();
}

}  // namespace engine
