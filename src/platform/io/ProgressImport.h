#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/ProgressManifest.h"

namespace engine {

// Replaces a data folder's progress by the progress in an archive (an export or a backup).
class ProgressImport {
public:
    struct Result {
        bool ok = false;
        // Why it was refused or failed; says whether anything was changed.
        std::string error;
        std::optional<ProgressManifest> manifest;
        // The backup of the progress it replaced; empty when there was none.
        std::filesystem::path backup;
    };

    // Checks the whole archive before touching anything, takes the folder's lock (refused while a
    // game holds it), keeps the current progress as a backup, then swaps the archive's progress
    // in so that a kill at any moment leaves the old or the new progress whole.
    static Result Run(const std::filesystem::path& data, const std::filesystem::path& archive,
                      std::string_view version);
};

}  // namespace engine
