/*
 * Turns a component's runtime type into the text that scripts compare against. The mangled type
 * name is demangled into a qualified name, and the short form is cut from that, so a match accepts
 * either spelling.
 */
#include "platform/automation/ComponentNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Component.h"

namespace engine {

std::string ComponentNames::QualifiedName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle returns malloc'd memory, so free must release it rather than delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string ComponentNames::ShortName(const Component& component) {
    const std::string qualified = QualifiedName(component);
    // For "engine::Button" the separator is at 6 and the name starts at 8.
    const auto colon = qualified.rfind("::");
    return colon == std::string::npos ? qualified : qualified.substr(colon + 2);
}

bool ComponentNames::Matches(const Component& component, const std::string& name) {
    return ShortName(component) == name || QualifiedName(component) == name;
}

}  // namespace engine
