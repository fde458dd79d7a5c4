/*
 * Keeps the data folder in one static optional, filled by SetPath or by the first call of Path.
 * Both routes pass through SetPath, which makes the path absolute and normal and tries to create
 * the folder, so later comparisons work on one form.
 */
#include "platform/io/DataFolder.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <optional>
#include <system_error>

namespace engine {
namespace {

std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    // A relative XDG folder is invalid and must be ignored.
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::filesystem::path DefaultFolder() {
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *xdg / "dresscat";
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / "dresscat";
    std::error_code ec;
    return std::filesystem::temp_directory_path(ec) / "dresscat";
}

std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

void EnsureExists(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) spdlog::error("cannot create the data folder {}: {}", folder.string(), ec.message());
}

}  // namespace

// The reference points into the static optional: SetPath changes the value behind it and
// ResetToDefault destroys it, so a caller that keeps the path across either needs a copy.
const std::filesystem::path& DataFolder::Path() {
    auto& chosen = Chosen();
    if (!chosen) SetPath(DefaultFolder());
    return *chosen;
}

void DataFolder::SetPath(std::filesystem::path folder) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(folder, ec);
    auto normal = (ec ? folder : absolute).lexically_normal();
    // "/a/b/" normalises to "/a/b/"; keep the form without the trailing separator.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    Chosen() = std::move(normal);
    EnsureExists(*Chosen());
}

// The environment is read again at the next Path call, which also creates the folder if needed.
void DataFolder::ResetToDefault() { Chosen().reset(); }

bool DataFolder::IsDefault() {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(DefaultFolder(), ec);
    // The default gets the same absolute and normal form as SetPath gives, so equal folders
    // compare equal. A folder chosen explicitly that happens to be the default one counts as
    // default.
    return Path() == (ec ? DefaultFolder() : absolute).lexically_normal();
}

}  // namespace engine
