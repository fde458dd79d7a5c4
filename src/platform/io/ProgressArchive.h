#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/ProgressManifest.h"

namespace engine {

// A player's whole progress in one file: a gzip-compressed tar (libarchive) whose first member is
// the manifest, followed by every progress file of a data folder and a consistent copy of the
// preference database.
class ProgressArchive {
public:
    // Receives the members of an archive being read, after its manifest was checked. Any false
    // answer stops the read as failed.
    struct Sink {
        virtual ~Sink() = default;
        virtual bool Begin(const ProgressManifest::Member& member) = 0;
        virtual bool Write(std::string_view bytes) = 0;
        // Called once the member's bytes matched the manifest.
        virtual bool End() = 0;
    };

    struct Result {
        std::optional<ProgressManifest> manifest;  // null when refused
        std::string error;
    };

    // Takes the progress of `folder` and writes it to `target` whole (through a temporary file),
    // the manifest stamped with `version` and the current time. Safe while a game plays in it.
    static Result Write(const std::filesystem::path& folder, const std::filesystem::path& target,
                        std::string_view version);
    // Reads and checks the whole archive: the manifest, then every member against it (type,
    // path, size, checksum, nothing missing, nothing extra), handing each member to `sink` when
    // there is one. Nothing but the sink is touched.
    static Result Read(const std::filesystem::path& file, Sink* sink = nullptr);
    // The manifest alone, for listing; the members are not checked.
    static Result ReadManifest(const std::filesystem::path& file);
};

}  // namespace engine
