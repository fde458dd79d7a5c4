#include "platform/automation/PrefsProbe.h"

#include <limits>

#include "platform/automation/RequestError.h"
#include "platform/io/PlayerPrefs.h"

namespace engine {

// A get of another type answers its default, so two different defaults tell a stored value
// (the same answer twice) from a missing one.
nlohmann::json PrefsProbe::Read(const std::string& key, const std::string& type) {
    if (type != "int" && type != "float" && type != "string")
        throw RequestError("\"type\" must be int, float or string");
    if (!PlayerPrefs::HasKey(key)) return nullptr;
    if (type == "int") {
        const int low = PlayerPrefs::GetInt(key, std::numeric_limits<int>::min());
        const int high = PlayerPrefs::GetInt(key, std::numeric_limits<int>::max());
        return low == high ? nlohmann::json(low) : nlohmann::json(nullptr);
    }
    if (type == "float") {
        const float low = PlayerPrefs::GetFloat(key, -1.0f);
        const float high = PlayerPrefs::GetFloat(key, 1.0f);
        return low == high ? nlohmann::json(low) : nlohmann::json(nullptr);
    }
    const std::string low = PlayerPrefs::GetString(key, "\x01low");
    const std::string high = PlayerPrefs::GetString(key, "\x01high");
    return low == high ? nlohmann::json(low) : nlohmann::json(nullptr);
}

}  // namespace engine
