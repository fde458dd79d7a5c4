/*
 * Writes the bytes to a uniquely named temporary file beside the target and renames it over the
 * target once they are synced, so a reader finds either the old content or the new. A step that
 * fails after the file is created goes through Fail, which logs and removes the temporary file.
 * IsTemporaryName recognises the names TemporaryPathFor makes, and RemoveStaleTemporaries uses it
 * to clear what a killed process left.
 */
#include "platform/io/AtomicFileWriter.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

// The process id separates processes and the atomic counter separates calls within one, so
// concurrent writes of one target do not share a temporary file. Staying in the target's folder
// lets the rename work, since rename cannot cross file systems.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    auto name = target.filename().string() + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" +
                std::to_string(++counter);
    return target.parent_path() / name;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool WriteFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            // A write that returns 0 does not set errno, so a reason is put there for the caller
            // to log.
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is only durable once the folder entry itself is on disk.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool Fail(const char* step, const std::filesystem::path& target, const std::filesystem::path& temporary, int error) {
    spdlog::error("cannot write {} ({} failed: {})", target.string(), step, std::strerror(error));
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace

bool AtomicFileWriter::IsTemporaryName(const std::string& name) {
    const auto mark = name.rfind(kTemporaryMark);
    // "x.json.tmp-12-3" has its mark at 6, the tail "12-3" and the dash at 2, so it passes.
    // "x.tmp-12" has no dash after the mark and fails; so does a name that begins with the mark,
    // as no target name precedes it.
    if (mark == std::string::npos || mark == 0) return false;
    const std::string_view tail = std::string_view(name).substr(mark + kTemporaryMark.size());
    const auto dash = tail.find('-');
    return dash != std::string_view::npos && AllDigits(tail.substr(0, dash)) && AllDigits(tail.substr(dash + 1));
}

void AtomicFileWriter::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, which ends the loop: one file that cannot be removed must not stop
        // the walk.
        std::error_code removed;
        if (!it->is_regular_file(removed) || !IsTemporaryName(it->path().filename().string())) continue;
        if (fs::remove(it->path(), removed))
            spdlog::info("removed {}, left by a write that never finished", it->path().string());
        else if (removed)
            spdlog::warn("cannot remove the stray temporary file {}: {}", it->path().string(), removed.message());
    }
}

bool AtomicFileWriter::Write(const std::filesystem::path& target, std::string_view bytes) {
    const auto temporary = TemporaryPathFor(target);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        spdlog::error("cannot write {} (create failed: {})", target.string(), std::strerror(errno));
        return false;
    }
    if (!WriteFully(fd, bytes)) {
        // Saved first, because close may overwrite errno before Fail reports it.
        const int error = errno;
        ::close(fd);
        return Fail("write", target, temporary, error);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return Fail("fsync", target, temporary, error);
    }
    if (::close(fd) != 0) return Fail("close", target, temporary, errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return Fail("rename", target, temporary, errno);
    SyncFolder(target.parent_path());
    return true;
}

}  // namespace engine
