#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How a whole-file read went. Only Missing means "nothing there": every other failure may hide
// the player's data and must not be taken for an empty file.
enum class ReadStatus { Ok, Missing, Unreadable, TooLarge };

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string text;
    // Why it failed, for the log; empty when Ok or Missing.
    std::string error;
};

// Plain file operations inside the data folder. A path is relative to the data folder or an
// absolute path under it; a path that leaves the data folder, by its name or through a symbolic
// link, is refused (false or null).
class Files {
public:
    // Files the game reads whole are its own saves and tables, a few hundred kilobytes at most;
    // anything past this is refused instead of parsed.
    static constexpr std::uintmax_t kMaxReadBytes = 8u * 1024 * 1024;

    // The absolute path inside the data folder, or null when `path` leaves it (its real path,
    // symbolic links followed, must stay inside too).
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    // `full` (absolute) lies inside `folder` once both are resolved to their real paths.
    static bool IsInside(const std::filesystem::path& full, const std::filesystem::path& folder);
    // Reads a whole file of at most `maxBytes`, telling a missing file from one that is there but
    // cannot be read (a folder in its place, no rights, an I/O error) or is too large.
    static FileRead ReadWhole(const std::filesystem::path& full, std::uintmax_t maxBytes = kMaxReadBytes);
    // The same for a path inside the data folder; a path outside it is Unreadable.
    static FileRead Read(std::string_view path, std::uintmax_t maxBytes = kMaxReadBytes);

    // True when a file or a folder is there.
    static bool Exists(std::string_view path);
    static bool FileExists(std::string_view path);
    static bool FolderExists(std::string_view path);
    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool CreateFolder(std::string_view path);
    // The whole content of a file, or null when it is missing, unreadable or too large.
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
