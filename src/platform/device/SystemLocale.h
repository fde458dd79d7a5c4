#pragma once

#include <string>

namespace engine {

// The locale the desktop session runs in, as POSIX programs read it.
class SystemLocale {
public:
    // The first non-empty one of LC_ALL, LC_MESSAGES and LANG ("en_US.UTF-8"); empty when none is set.
    static std::string FromEnvironment();
};

}  // namespace engine
