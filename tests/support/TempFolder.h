#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace testsupport {

// A new empty folder under the system's temporary folder, named `prefix` plus a random suffix.
inline std::filesystem::path MakeTempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    const char* made = mkdtemp(pattern.data());
    return made != nullptr ? std::filesystem::path(made) : std::filesystem::path();
}

}  // namespace testsupport
