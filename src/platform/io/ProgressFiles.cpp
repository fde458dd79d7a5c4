/*
 * Sorts the names in a data folder into progress, housekeeping, scratch files and the preference
 * database, and lists them by those rules. List walks the tree for copying and leaves the database
 * out, while TopLevel gives the direct entries with the database included. The name tests are also
 * what manifest paths are checked against, so a change here changes which archives are accepted.
 */
#include "platform/io/ProgressFiles.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/io/AtomicFileWriter.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/PlayerPrefs.h"

namespace engine {
namespace fs = std::filesystem;

bool ProgressFiles::IsHousekeeping(std::string_view name) {
    return name == DataFolderLock::kFileName || name == kBackupsFolder || name == kSwapFolder;
}

bool ProgressFiles::IsScratch(std::string_view name) {
    // The marks count anywhere in the name, so a side file set aside as "...damaged-...-wal" is
    // covered too.
    return AtomicFileWriter::IsTemporaryName(std::string(name)) || name.find(".damaged-") != std::string_view::npos ||
           name.find(".unreadable") != std::string_view::npos;
}

bool ProgressFiles::IsPrefsDatabase(std::string_view name) {
    const std::string_view base = PlayerPrefs::FileName;
    if (name == base) return true;
    if (!name.starts_with(base)) return false;
    const auto side = name.substr(base.size());
    // Only these exact endings belong to the database; another name that merely starts the same is
    // ordinary progress.
    return side == "-wal" || side == "-shm" || side == "-journal";
}

std::vector<std::string> ProgressFiles::List(const fs::path& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto name = it->path().filename().string();
        const bool topLevel = it.depth() == 0;
        // Housekeeping and database names count only at the top: a folder "backups" deeper down is
        // progress like any other.
        if ((topLevel && (IsHousekeeping(name) || IsPrefsDatabase(name))) || IsScratch(name)) {
            // Skipping the entry alone would still descend into it.
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        std::error_code kind;
        const auto status = it->symlink_status(kind);
        if (fs::is_symlink(status)) {
            spdlog::warn("{} is a link; progress copies leave it out", it->path().string());
            continue;
        }
        if (fs::is_regular_file(status)) found.push_back(it->path().lexically_relative(folder).generic_string());
    }
    // An error ends the walk early; it is logged, and what was found so far is returned.
    if (ec) spdlog::error("cannot list the progress in {}: {}", folder.string(), ec.message());
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> ProgressFiles::TopLevel(const fs::path& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto name = it->path().filename().string();
        if (!IsHousekeeping(name) && !IsScratch(name)) found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace engine
