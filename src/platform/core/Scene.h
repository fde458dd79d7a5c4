#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

// A loaded scene: a name and the root nodes it owns.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }
    Node* GetRoot(int index) const;
    Node* FindRoot(std::string_view name) const;
    // A node by path from a root ("Canvas/Menu/Button"), or the first node of that name anywhere.
    Node* Find(std::string_view pathOrName) const;
    // Destroys every root now.
    void DestroyAll();

private:
    friend class Node;
    friend class SceneManager;
    std::string name_;
    std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace engine
