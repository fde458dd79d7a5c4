#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Node;

// Node trees built in code and registered under a resource path ("Prefabs/BodyItem",
// "Panel/MainPanel"), instantiated like templates.
class Templates {
public:
    // Builds one new copy under `parent` (null: a root of the active scene) and returns its root.
    using Builder = std::function<Node*(Node* parent)>;

    // Registers or replaces the builder of `path`.
    static void Register(std::string path, Builder builder);
    static bool Has(std::string_view path);
    // A new copy under `parent`, or null (logged) for an unknown path. Components added by the
    // builder get Awake and OnEnable only after it returns, so it can fill in their fields first.
    static Node* Instantiate(std::string_view path, Node* parent = nullptr);
    // Forgets every builder.
    static void Clear();
};

}  // namespace engine
