#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"

namespace engine {

// Finds and calls event handlers on nodes.
class ExecuteEvents {
public:
    // Whether the node has an active, enabled component implementing H.
    template <class H>
    static bool CanHandle(const Node* node) {
        if (node == nullptr || !node->ActiveInHierarchy()) return false;
        for (const auto& c : node->Components())
            if (c->Enabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }

    // The node itself or its nearest ancestor that handles H; null when none.
    template <class H>
    static Node* GetEventHandler(Node* node) {
        for (Node* n = node; n != nullptr; n = n->Parent())
            if (CanHandle<H>(n)) return n;
        return nullptr;
    }

    // Calls `call(handler)` on every handler of H on the node. False when there was none.
    template <class H, class F>
    static bool Execute(Node* node, F&& call) {
        if (!CanHandle<H>(node)) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : node->Components())
            if (c->Enabled() && dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
        for (auto& ref : handlers)
            if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<H*>(c));
        return true;
    }

    // Execute on the nearest node at or above `node` that handles H; returns that node.
    template <class H, class F>
    static Node* ExecuteHierarchy(Node* node, F&& call) {
        Node* target = GetEventHandler<H>(node);
        if (target != nullptr) Execute<H>(target, call);
        return target;
    }
};

}  // namespace engine
