#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Replaces a file whole through a temporary file in the same folder: write, fsync, rename over
// the target, fsync the folder. A failure at any step removes the temporary file and leaves the
// target as it was.
class AtomicFileWriter {
public:
    // False (logged) when any step fails.
    static bool Write(const std::filesystem::path& target, std::string_view bytes);
};

}  // namespace engine
