#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Reads a stored preference of one type without changing the store.
class PrefsProbe {
public:
    // The value stored under `key` as "int", "float" or "string"; null when the key is missing or
    // holds another type. Throws a RequestError for an unknown type.
    static nlohmann::json Read(const std::string& key, const std::string& type);
};

}  // namespace engine
