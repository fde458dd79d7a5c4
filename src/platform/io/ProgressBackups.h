#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/ProgressArchive.h"

namespace engine {

// The rolling backups in a data folder's "backups" folder: one progress archive per start, the
// newest few kept.
class ProgressBackups {
public:
    static constexpr int kDefaultKeep = 5;

    struct Entry {
        std::filesystem::path file;
        std::optional<ProgressManifest> manifest;  // null when the archive does not read
        std::string error;
    };

    static std::filesystem::path Folder(const std::filesystem::path& data);
    // Keeps a backup of the progress: a new archive, or the newest backup when it holds exactly
    // the same progress. With `keep`, only the newest `keep` backups stay.
    static Entry Take(const std::filesystem::path& data, std::string_view version, std::optional<int> keep);
    // Every backup, newest first.
    static std::vector<Entry> List(const std::filesystem::path& data);
    // Replaces a damaged preference database by the copy in the newest backup that checks out
    // whole; the damaged file is kept aside. The backup's time ("created"), or null when no
    // backup could serve.
    static std::optional<std::string> RestorePrefs(const std::filesystem::path& data);
    // Moves a damaged preference database and its side files aside (".damaged-" names), where
    // no progress copy or swap takes them. False when one cannot be moved.
    static bool SetDamagedPrefsAside(const std::filesystem::path& data);
};

}  // namespace engine
