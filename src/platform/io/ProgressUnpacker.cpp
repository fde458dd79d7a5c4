/*
 * Writes archive members to disk one at a time: Begin makes the parent folders and opens the file,
 * Write appends to it, End syncs and closes it, and Finish syncs the folders after the last
 * member. The open descriptor is the state these calls share, so each Begin needs its End before
 * the next.
 */
#include "platform/io/ProgressUnpacker.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace fs = std::filesystem;
namespace {

bool SyncPath(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

ProgressUnpacker::~ProgressUnpacker() {
    // Closes a file whose End was never reached; End resets the descriptor to -1.
    if (fd_ >= 0) ::close(fd_);
}

bool ProgressUnpacker::MakeFolders(const fs::path& relative) {
    fs::path at = root_;
    // Goes down one part at a time: "a/b/x.txt" makes "a", then "a/b", and a later "a/c.txt" finds
    // "a" in the list and enters it. A member without a parent folder skips the loop.
    for (const auto& part : relative) {
        at /= part;
        if (::mkdir(at.c_str(), 0755) == 0) {
            folders_.push_back(at);
            continue;
        }
        struct stat info {};
        // Only a folder this unpacker made itself may be entered; never a link or a file.
        if (errno != EEXIST || ::lstat(at.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            std::find(folders_.begin(), folders_.end(), at) == folders_.end()) {
            spdlog::error("cannot make the folder {} to unpack into", at.string());
            return false;
        }
    }
    return true;
}

bool ProgressUnpacker::Begin(const ProgressManifest::Member& member) {
    const fs::path relative(member.path);
    if (!MakeFolders(relative.parent_path())) return false;
    const auto file = root_ / relative;
    // O_EXCL makes an existing name fail, so a member never overwrites another.
    fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) spdlog::error("cannot create {}: {}", file.string(), std::strerror(errno));
    return fd_ >= 0;
}

bool ProgressUnpacker::Write(std::string_view bytes) {
    // A write may take only part of the bytes; the loop goes on with the rest.
    while (!bytes.empty()) {
        const auto written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so it is reported as a full disk.
            spdlog::error("cannot unpack a file: {}", std::strerror(written < 0 ? errno : ENOSPC));
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ProgressUnpacker::End() {
    const bool synced = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return synced && closed;
}

bool ProgressUnpacker::Finish() {
    bool ok = true;
    // Newest first, so children are synced before their parents. SyncPath stands left of && so
    // that one failure does not skip the others.
    for (auto it = folders_.rbegin(); it != folders_.rend(); ++it) ok = SyncPath(*it, O_RDONLY | O_DIRECTORY) && ok;
    return SyncPath(root_, O_RDONLY | O_DIRECTORY) && ok;
}

}  // namespace engine
