#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Plain file operations inside the data folder. A path is relative to the data folder or an
// absolute path under it; a path that leaves the data folder is refused (false or null).
class Files {
public:
    // The absolute path inside the data folder, or null when `path` leaves it.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);

    // True when a file or a folder is there.
    static bool Exists(std::string_view path);
    static bool FileExists(std::string_view path);
    static bool FolderExists(std::string_view path);
    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool CreateFolder(std::string_view path);
    // The whole content of a file, or null when it is missing or unreadable.
    static std::optional<std::string> ReadAllText(std::string_view path);
    // Replaces the file whole: the content goes to a temporary file that is synced and renamed
    // over the old one, so the file holds either its old or its new content. The folder must
    // exist. False (logged) on any failure, with the old file left as it was.
    static bool WriteAllBytes(std::string_view path, std::string_view bytes);
    static bool WriteAllText(std::string_view path, std::string_view text) { return WriteAllBytes(path, text); }
    // Removes a file; true when no file is there afterwards.
    static bool Delete(std::string_view path);
};

}  // namespace engine
