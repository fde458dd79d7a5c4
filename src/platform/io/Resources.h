#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class App;
class TextRequest;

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
    // Reads a text asset off the main thread. The request is done, and `done` is called with the
    // text (null when missing), on the main thread at the start of a later frame. Needs Install.
    static std::shared_ptr<const TextRequest> LoadTextAsync(
        std::string_view path, std::function<void(const std::optional<std::string>&)> done = {});
    // Completes asynchronous loads in the app's frames; its shutdown drops unfinished ones.
    static void Install(App& app);
    // Off: an asynchronous load reads at once on the caller's thread and still completes on the
    // next frame, so headless runs that step frames faster than a disk answers stay repeatable.
    static void SetLoadInBackground(bool background);

    // A path made only of plain names: no "..", no root, no empty parts.
    static bool IsSafeRelativePath(std::string_view path);
};

}  // namespace engine
