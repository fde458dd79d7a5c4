/*
 * Returns the first usable locale variable in POSIX order of precedence, treating an empty value
 * as unset.
 */
#include "platform/device/SystemLocale.h"

#include <cstdlib>

namespace engine {

std::string SystemLocale::FromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace engine
