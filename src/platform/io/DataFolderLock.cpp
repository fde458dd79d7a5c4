/*
 * Opens the lock file in the data folder, takes a non-blocking exclusive flock on it and gives the
 * descriptor to the returned object, whose destructor closes it and so releases the lock. The
 * process id in the file only serves the error message; the flock alone decides who holds the
 * folder.
 */
#include "platform/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

// The holder's process id, written into the lock file for the message a second copy shows.
std::string HolderOf(int fd) {
    char buffer[32] = {};
    const auto read = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (read <= 0) return {};
    std::string text(buffer, static_cast<std::size_t>(read));
    // Cuts at the first character that is not a digit, so "4242\n" gives "4242".
    return text.substr(0, text.find_first_not_of("0123456789"));
}

void WriteHolder(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Truncating first leaves no digits of a longer old id behind. A failure is ignored, since the
    // lock is already held and only the id in the message is lost.
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) return;
}

}  // namespace

DataFolderLock::~DataFolderLock() { ::close(fd_); }

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    // The error is not tested here: without the folder the open below fails and reports it.
    std::filesystem::create_directories(folder, ec);
    const auto file = folder / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot use the data folder " + folder.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    int locked = 0;
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        // Saved before HolderOf and close, which can both change errno.
        const int cause = errno;
        const std::string holder = HolderOf(fd);
        ::close(fd);
        if (cause == EWOULDBLOCK) {
            error = "the game is already running with the data folder " + folder.string() +
                    (holder.empty() ? std::string() : " (process " + holder + ")");
        } else {
            error = "cannot lock the data folder " + folder.string() + ": " + std::strerror(cause);
        }
        return nullptr;
    }
    WriteHolder(fd);
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

}  // namespace engine
