#pragma once

#include <map>
#include <string>

#include "platform/core/Math.h"

namespace engine {

// The named values a graphic draws with (what a shader's properties are elsewhere). Integers are
// kept as floats, so a property set as one kind reads back as the other.
class Material {
public:
    void SetFloat(const std::string& name, float value) { values_[name] = {value, 0, 0, 0}; }
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetVector(const std::string& name, Vec4 value) { values_[name] = value; }

    bool HasProperty(const std::string& name) const { return values_.contains(name); }
    // The value, or `fallback` when the property was never set.
    float GetFloat(const std::string& name, float fallback = 0) const;
    int GetInt(const std::string& name, int fallback = 0) const;
    Vec4 GetVector(const std::string& name, Vec4 fallback = {}) const;

private:
    std::map<std::string, Vec4> values_;
};

}  // namespace engine
