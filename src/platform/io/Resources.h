#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Game resources looked up by path without extension ("Table/KEB_level", "SoureImage/tao/3img")
// under one or more resource folders, searched in order.
class Resources {
public:
    // Default: the "Resources" and "GeneratedResources" folders next to the program.
    static const std::vector<std::filesystem::path>& Roots();
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static void AddRoot(std::filesystem::path root);

    // The file for `path` with the first extension that exists (".svg", ".png"...), or the path
    // itself when it names a file. Null for a missing file or a path that leaves the roots.
    static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions);
    // Every file directly under a resource folder with one of the extensions, sorted by name.
    static std::vector<std::filesystem::path> ListFolder(std::string_view folder,
                                                         std::initializer_list<std::string_view> extensions);
    // A text asset (".txt", ".json" or no extension). Null when missing or unreadable.
    static std::optional<std::string> LoadText(std::string_view path);

    // A path made only of plain names: no "..", no root, no empty parts.
    static bool IsSafeRelativePath(std::string_view path);
};

}  // namespace engine
