/*
 * Looks up named values stored as vectors; the scalar getters read the x component, and a missing
 * name gives the caller's fallback.
 */
#include "platform/render/Material.h"

#include <cmath>

namespace engine {

float Material::GetFloat(const std::string& name, float fallback) const {
    const auto found = values_.find(name);
    return found != values_.end() ? found->second.x : fallback;
}

int Material::GetInt(const std::string& name, int fallback) const {
    const auto found = values_.find(name);
    // Rounds rather than truncates, so 2.9999 reads as 3.
    return found != values_.end() ? static_cast<int>(std::lround(found->second.x)) : fallback;
}

Vec4 Material::GetVector(const std::string& name, Vec4 fallback) const {
    const auto found = values_.find(name);
    return found != values_.end() ? found->second : fallback;
}

}  // namespace engine
