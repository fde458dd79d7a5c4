#pragma once

#include <string>

namespace engine {

class Component;

// Class names of components as scripts write them ("Button", not "engine::Button").
class ComponentNames {
public:
    static std::string QualifiedName(const Component& component);
    // The name without its namespaces.
    static std::string ShortName(const Component& component);
    // True when `name` is the component's short or qualified class name.
    static bool Matches(const Component& component, const std::string& name);
};

}  // namespace engine
