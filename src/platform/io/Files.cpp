/*
 * Works on files in the data folder by first turning the given path into an absolute one through
 * Resolve, which refuses a path that leads outside. Reads then go through ReadWhole, writes
 * through AtomicFileWriter and the rest through std::filesystem calls that report by error code
 * instead of throwing. A refused path comes back as false, null or Unreadable. ReadWhole takes a
 * full path and makes no such check itself.
 */
#include "platform/io/Files.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/io/AtomicFileWriter.h"
#include "platform/io/DataFolder.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Compares whole components, not characters. For the folder /d, "/d/a" gives "a" and passes, "/x"
// gives "../x" and fails, "/d/..a" gives "..a" and passes, and /d itself gives "." and passes. An
// empty result means there is no relative path between the two.
bool LexicallyInside(const fs::path& full, const fs::path& folder) {
    const auto inside = full.lexically_relative(folder);
    return !inside.empty() && *inside.begin() != "..";
}

}  // namespace

bool Files::IsInside(const fs::path& full, const fs::path& folder) {
    std::error_code ec;
    // weakly_canonical resolves the part of a path that exists and keeps the rest, so a file that
    // is yet to be created can be tested too. A path that cannot be resolved counts as outside.
    const auto realFolder = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    const auto real = fs::weakly_canonical(full, ec);
    return !ec && LexicallyInside(real, realFolder);
}

std::optional<fs::path> Files::Resolve(std::string_view path) {
    if (path.empty()) return std::nullopt;
    const auto& root = DataFolder::Path();
    const fs::path given{std::string(path)};
    auto full = (given.is_absolute() ? given : root / given).lexically_normal();
    // Drops a trailing separator, as DataFolder does for its own path, so "saves/" and "saves"
    // resolve to the same result.
    if (!full.has_filename() && full.has_relative_path()) full = full.parent_path();
    if (!LexicallyInside(full, root) || !IsInside(full, root)) {
        spdlog::warn("refused a path outside the data folder: {}", path);
        return std::nullopt;
    }
    return full;
}

FileRead Files::ReadWhole(const fs::path& full, std::uintmax_t maxBytes) {
    std::error_code ec;
    const auto status = fs::status(full, ec);
    // Tested before ec, because a missing path may set ec as well and would then be taken for
    // Unreadable.
    if (status.type() == fs::file_type::not_found) return {};
    if (ec) return {ReadStatus::Unreadable, {}, ec.message()};
    if (status.type() != fs::file_type::regular) return {ReadStatus::Unreadable, {}, "it is not a plain file"};
    const auto size = fs::file_size(full, ec);
    if (ec) return {ReadStatus::Unreadable, {}, ec.message()};
    if (size > maxBytes)
        return {ReadStatus::TooLarge, {}, std::to_string(size) + " bytes, more than " + std::to_string(maxBytes)};
    std::ifstream in(full, std::ios::binary);
    if (!in) return {ReadStatus::Unreadable, {}, "it cannot be opened"};
    std::ostringstream text;
    // An empty file inserts no characters, which sets the fail bit on text. tellp then returns -1,
    // which passes the limit test below, and the result is Ok with empty text.
    text << in.rdbuf();
    if (in.bad()) return {ReadStatus::Unreadable, {}, "a read failed"};
    // A file that grew past the limit while read is refused the same way.
    if (text.tellp() > static_cast<std::streamoff>(maxBytes)) return {ReadStatus::TooLarge, {}, "it grew while read"};
    return {ReadStatus::Ok, text.str(), {}};
}

FileRead Files::Read(std::string_view path, std::uintmax_t maxBytes) {
    const auto full = Resolve(path);
    if (!full) return {ReadStatus::Unreadable, {}, "it is outside the data folder"};
    return ReadWhole(*full, maxBytes);
}

bool Files::Exists(std::string_view path) {
    const auto full = Resolve(path);
    std::error_code ec;
    return full && fs::exists(*full, ec);
}

bool Files::FileExists(std::string_view path) {
    const auto full = Resolve(path);
    std::error_code ec;
    return full && fs::is_regular_file(*full, ec);
}

bool Files::FolderExists(std::string_view path) {
    const auto full = Resolve(path);
    std::error_code ec;
    return full && fs::is_directory(*full, ec);
}

bool Files::CreateFolder(std::string_view path) {
    const auto full = Resolve(path);
    if (!full) return false;
    std::error_code ec;
    fs::create_directories(*full, ec);
    if (fs::is_directory(*full, ec)) return true;
    spdlog::error("cannot create folder {}: {}", full->string(), ec.message());
    return false;
}

std::optional<std::string> Files::ReadAllText(std::string_view path) {
    FileRead read = Read(path);
    if (read.status == ReadStatus::Ok) return std::move(read.text);
    // A missing file is an ordinary answer and is not logged; the other failures are.
    if (read.status != ReadStatus::Missing) spdlog::error("cannot read {}: {}", path, read.error);
    return std::nullopt;
}

bool Files::WriteAllBytes(std::string_view path, std::string_view bytes) {
    const auto full = Resolve(path);
    if (!full) return false;
    std::error_code ec;
    // Tested up front, so the log names the cause and no temporary file is made for a rename that
    // could not succeed.
    if (fs::is_directory(*full, ec)) {
        spdlog::error("cannot write {}: a folder is there", full->string());
        return false;
    }
    return AtomicFileWriter::Write(*full, bytes);
}

bool Files::Delete(std::string_view path) {
    const auto full = Resolve(path);
    if (!full) return false;
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link is removed and its target stays. Folders
    // are refused below because fs::remove would delete an empty one.
    const auto status = fs::symlink_status(*full, ec);
    if (status.type() == fs::file_type::not_found) return true;
    if (status.type() == fs::file_type::directory) {
        spdlog::error("cannot delete {}: it is a folder", full->string());
        return false;
    }
    if (fs::remove(*full, ec)) return true;
    spdlog::error("cannot delete {}: {}", full->string(), ec.message());
    return false;
}

}  // namespace engine
