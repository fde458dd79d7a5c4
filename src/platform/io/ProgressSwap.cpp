/*
 * Puts staged progress in place of the current one by renames within one data folder. Begin makes
 * the staging folder, the caller fills it, and Commit lists its entries into the marker. Commit
 * and Recover then both read the names back with ReadMarker and hand them to Complete, which does
 * the moves. The only state between calls is on disk, so a later process can pick up where an
 * earlier one stopped.
 */
#include "platform/io/ProgressSwap.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/io/AtomicFileWriter.h"
#include "platform/io/Files.h"
#include "platform/io/ProgressFiles.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kNew = "new";
constexpr const char* kOld = "old";
constexpr const char* kMarker = "commit";

fs::path SwapFolder(const fs::path& data) { return data / ProgressFiles::kSwapFolder; }

// A rename or removal is durable only once the folder holding the entry is synced, so the moves
// below call this after each change.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Names are joined to the data folder, so one with a slash, such as "a/b", is dropped, as are the
// housekeeping and scratch names.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           !ProgressFiles::IsHousekeeping(name) && !ProgressFiles::IsScratch(name);
}

// Looks at the entry itself, so a dangling link still counts as existing.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool Move(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    // The target is cleared first because a rename cannot replace a folder that has something in
    // it.
    if (Exists(to)) fs::remove_all(to, ec);
    fs::rename(from, to, ec);
    if (ec) error = "cannot move " + from.string() + " (" + ec.message() + ")";
    return !ec;
}

// The staged names of a committed swap; null when there is no marker.
std::optional<std::vector<std::string>> ReadMarker(const fs::path& data) {
    const auto read = Files::ReadWhole(SwapFolder(data) / kMarker);
    if (read.status != ReadStatus::Ok) return std::nullopt;
    std::vector<std::string> names;
    std::istringstream lines(read.text);
    for (std::string name; std::getline(lines, name);)
        if (IsPlainName(name)) names.push_back(name);
    return names;
}

// The moves after the marker, safe to run again from any point: an entry still in "new" has not
// been moved, so what holds its name in the data folder is old.
bool Complete(const fs::path& data, const std::vector<std::string>& staged, std::string& error) {
    const auto swap = SwapFolder(data);
    const auto old = swap / kOld;
    std::error_code ec;
    fs::create_directory(old, ec);
    // Retires entries with no staged successor. Staged names are left to the next loop, because on
    // a repeat they may already hold the new progress. With "a" staged and "a" and "c" in the data
    // folder, only "c" moves here.
    for (const auto& name : ProgressFiles::TopLevel(data)) {
        if (std::find(staged.begin(), staged.end(), name) != staged.end()) continue;
        if (!Move(data / name, old / name, error)) return false;
    }
    SyncFolder(old);
    SyncFolder(data);
    for (const auto& name : staged) {
        // Gone from "new" means an earlier run already moved it. Stopped between the two moves
        // below, a name is missing from the data folder but still in "new", so a repeat does just
        // the second.
        if (!Exists(swap / kNew / name)) continue;
        if (Exists(data / name) && !Move(data / name, old / name, error)) return false;
        SyncFolder(old);
        if (!Move(swap / kNew / name, data / name, error)) return false;
        SyncFolder(data);
    }
    // Without the marker a start only drops the leftovers, which the data folder no longer needs.
    fs::remove(swap / kMarker, ec);
    // A marker that outlived the swap would make a later Recover retire entries created since.
    SyncFolder(swap);
    fs::remove_all(swap, ec);
    SyncFolder(data);
    return true;
}

}  // namespace

std::optional<fs::path> ProgressSwap::Begin(const fs::path& data, std::string& error) {
    Abandon(data);
    const auto staging = SwapFolder(data) / kNew;
    std::error_code ec;
    fs::create_directories(staging, ec);
    if (ec) {
        error = "cannot make " + staging.string() + " (" + ec.message() + ")";
        return std::nullopt;
    }
    return staging;
}

bool ProgressSwap::Commit(const fs::path& data, std::string& error) {
    std::string names;
    std::error_code ec;
    for (fs::directory_iterator it(SwapFolder(data) / kNew, ec), end; !ec && it != end; it.increment(ec))
        names += it->path().filename().string() + "\n";
    if (ec) {
        error = "cannot read the staged progress (" + ec.message() + ")";
        return false;
    }
    if (!AtomicFileWriter::Write(SwapFolder(data) / kMarker, names)) {
        error = "cannot write the swap marker";
        return false;
    }
    // Read back from disk, so Commit works from the same filtered names a Recover would.
    const auto staged = ReadMarker(data);
    return staged && Complete(data, *staged, error);
}

void ProgressSwap::Abandon(const fs::path& data) {
    std::error_code ec;
    fs::remove_all(SwapFolder(data), ec);
    if (ec) spdlog::error("cannot remove {}: {}", SwapFolder(data).string(), ec.message());
    SyncFolder(data);
}

void ProgressSwap::Recover(const fs::path& data) {
    if (!Exists(SwapFolder(data))) return;
    const auto staged = ReadMarker(data);
    if (!staged) {
        spdlog::warn("an import was stopped before it was complete; the progress stays as it was");
        Abandon(data);
        return;
    }
    std::string error;
    if (Complete(data, *staged, error))
        spdlog::info("finished swapping in the progress of an import that was stopped");
    else
        spdlog::error("cannot finish swapping in an imported progress: {}", error);
}

// Leftovers without a marker do not count as pending.
bool ProgressSwap::Pending(const fs::path& data) { return Exists(SwapFolder(data) / kMarker); }

}  // namespace engine
