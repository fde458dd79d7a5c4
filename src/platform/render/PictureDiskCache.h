#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class Texture;

// Rasterised pictures kept on disk between runs, keyed by the source file's content and the
// pixel size, so a later run reads pixels instead of rasterising again. Off until a folder is
// set. An entry that fails its check is deleted and treated as missing.
class PictureDiskCache {
public:
    // The user's cache folder for this game: $XDG_CACHE_HOME/dresscat/pictures, else
    // ~/.cache/dresscat/pictures; null when neither variable is set.
    static std::optional<std::filesystem::path> DefaultFolder();
    // Turns the cache on in `folder` (created when needed); an empty path turns it off.
    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& Folder();

    // The pixels of `source` rasterised at width x height, or null when not cached.
    static std::shared_ptr<Texture> Load(std::string_view source, int width, int height);
    // Keeps the rasterisation; failures are logged and ignored.
    static void Store(std::string_view source, int width, int height, const Texture& texture);
    // The entry's file name for a source and a size.
    static std::filesystem::path EntryFile(std::string_view source, int width, int height);
};

}  // namespace engine
