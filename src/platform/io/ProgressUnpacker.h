#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/io/ProgressArchive.h"

namespace engine {

// Writes the members of a progress archive under a fresh folder, every file and folder synced
// to disk before Finish answers. It creates each file and folder itself and never follows a link.
class ProgressUnpacker : public ProgressArchive::Sink {
public:
    explicit ProgressUnpacker(std::filesystem::path root) : root_(std::move(root)) {}
    ~ProgressUnpacker() override;
    ProgressUnpacker(const ProgressUnpacker&) = delete;
    ProgressUnpacker& operator=(const ProgressUnpacker&) = delete;

    bool Begin(const ProgressManifest::Member& member) override;
    bool Write(std::string_view bytes) override;
    bool End() override;
    // Syncs the folders it made; false when one cannot be synced.
    bool Finish();

private:
    bool MakeFolders(const std::filesystem::path& relative);

    std::filesystem::path root_;
    std::vector<std::filesystem::path> folders_;
    int fd_ = -1;
};

}  // namespace engine
