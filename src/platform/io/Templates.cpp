/*
 * Keeps a process-wide map from template path to builder function; Register fills it and
 * Instantiate looks a builder up and runs it under a given parent.
 */
#include "platform/io/Templates.h"

#include <spdlog/spdlog.h>

#include <map>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace engine {
namespace {

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, Templates::Builder, std::less<>>& Builders() {
    static std::map<std::string, Templates::Builder, std::less<>> builders;
    return builders;
}

}  // namespace

void Templates::Register(std::string path, Builder builder) {
    if (!builder) {
        spdlog::error("template '{}' registered without a builder", path);
        return;
    }
    // Registering a path again replaces its builder.
    Builders()[std::move(path)] = std::move(builder);
}

bool Templates::Has(std::string_view path) { return Builders().find(path) != Builders().end(); }

Node* Templates::Instantiate(std::string_view path, Node* parent) {
    const auto found = Builders().find(path);
    if (found == Builders().end()) {
        spdlog::error("no template '{}'", path);
        return nullptr;
    }
    // A copy, so a builder that registers templates itself cannot pull the rug from under us.
    const Builder builder = found->second;
    Node* root = nullptr;
    {
        // The scope spans the builder call alone and ends before the root is checked and returned.
        ActivationScope scope;
        root = builder(parent);
    }
    if (root == nullptr) spdlog::error("template '{}' built nothing", path);
    return root;
}

void Templates::Clear() { Builders().clear(); }

}  // namespace engine
