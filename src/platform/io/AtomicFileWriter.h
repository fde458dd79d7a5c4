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
    // Removes the temporary files a killed writer left under `folder` (its whole tree). Only for
    // a folder no other writer is using, such as the locked data folder at start.
    static void RemoveStaleTemporaries(const std::filesystem::path& folder);
    // The name is one of the temporary files Write makes ("x.json.tmp-<pid>-<n>").
    static bool IsTemporaryName(const std::string& name);
};

}  // namespace engine
