#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// An exclusive hold on a data folder for the life of the process, so two copies of the game never
// write over each other's progress. The hold is an advisory lock on a file in the folder; the
// system drops it when the process ends, however it ends.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "dresscat.lock";

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the folder (creating it when missing). Null, with `error` saying why, when another
    // process holds it or the lock file cannot be made.
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
