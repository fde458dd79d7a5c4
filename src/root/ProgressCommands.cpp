/*
 * Runs one progress command against the data folder and turns its outcome into text and an exit
 * code. Run first settles a stopped import if it can lock the folder, then picks one command.
 * Restoring is an import whose file comes from the backup list, so both share one path and one
 * report. Refusals go through Fail to standard error with code 1; results go to standard output
 * with code 0.
 */
#include "root/ProgressCommands.h"

#include <cstdio>
#include <string>

#include "platform/device/Device.h"
#include "platform/io/DataFolder.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/Files.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/ProgressFiles.h"
#include "platform/io/ProgressArchive.h"
#include "platform/io/ProgressBackups.h"
#include "platform/io/ProgressImport.h"
#include "platform/io/ProgressSwap.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::ProgressManifest;

// Each unit is kept up to ten times the next one, so small sizes keep their detail: 10,239 prints
// as bytes, 10,240 as 10 KB. Division rounds down, so 11,000 bytes is also 10 KB.
std::string Size(std::uint64_t bytes) {
    if (bytes < 10 * 1024) return std::to_string(bytes) + " bytes";
    if (bytes < 10 * 1024 * 1024) return std::to_string(bytes / 1024) + " KB";
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

std::string Summary(const ProgressManifest& manifest) {
    const auto count = manifest.members.size();
    return std::to_string(count) + (count == 1 ? " file, " : " files, ") + Size(manifest.TotalBytes());
}

// "2026-12-30T08:55:00Z" as "2026-12-30 08:55:00 UTC".
std::string Shown(const std::string& created) {
    // These checks make the fixed offsets below valid: ten characters of date, the T at index 10,
    // eight characters of time from index 11 and the Z at 19. Text of another shape is shown as it
    // is.
    if (created.size() != 20 || created[10] != 'T' || created.back() != 'Z') return created;
    return created.substr(0, 10) + " " + created.substr(11, 8) + " UTC";
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "dresscat: %s\n", message.c_str());
    return 1;
}

int Export(const fs::path& data, const fs::path& file) {
    // Run has already tried to recover, so this catches an import that is still unfinished, such
    // as when another process holds the lock.
    if (engine::ProgressSwap::Pending(data))
        return Fail("an import into " + data.string() + " is not finished; start the game once, then export");
    // An archive inside the folder would be taken for progress by the next export.
    std::error_code ec;
    // The path is made absolute because a bare name such as save.zip has an empty parent, though
    // the file would land in the current folder, which may be the data folder.
    if (engine::Files::IsInside(fs::absolute(file, ec).parent_path(), data))
        return Fail("cannot export into the data folder " + data.string() + " itself; choose a file outside it");
    if (engine::ProgressFiles::List(data).empty() && !fs::exists(data / engine::PlayerPrefs::FileName, ec))
        return Fail("there is no progress in " + data.string() + " to export (is it the right --data-dir?)");
    const auto result = engine::ProgressArchive::Write(data, file, engine::Device::Version());
    if (!result.manifest) return Fail("cannot export the progress of " + data.string() + ": " + result.error);
    std::printf("Exported the progress of %s to %s (%s).\n", data.c_str(), file.c_str(),
                Summary(*result.manifest).c_str());
    return 0;
}

int Import(const fs::path& data, const fs::path& file, const char* what) {
    const auto result = engine::ProgressImport::Run(data, file, engine::Device::Version());
    if (!result.ok) return Fail(result.error);
    std::printf("%s %s into %s (saved %s by version %s; %s).\n", what, file.c_str(), data.c_str(),
                Shown(result.manifest->created).c_str(), result.manifest->version.c_str(),
                Summary(*result.manifest).c_str());
    if (!result.backup.empty())
        std::printf("The progress it replaced is kept as the backup %s.\n", result.backup.c_str());
    return 0;
}

int ListBackups(const fs::path& data) {
    const auto backups = engine::ProgressBackups::List(data);
    if (backups.empty()) {
        std::printf("No backups in %s yet; the game keeps one each time it starts.\n", data.c_str());
        return 0;
    }
    std::printf("Backups of %s, newest first:\n", data.c_str());
    for (std::size_t i = 0; i < backups.size(); ++i) {
        const auto& entry = backups[i];
        // A backup that cannot be used still takes a number, so the printed numbers match the
        // positions RestoreBackup looks up.
        if (entry.manifest)
            std::printf("%3zu  %s  %s, version %s\n", i + 1, Shown(entry.manifest->created).c_str(),
                        Summary(*entry.manifest).c_str(), entry.manifest->version.c_str());
        else
            std::printf("%3zu  %s: cannot be used (%s)\n", i + 1, entry.file.filename().c_str(), entry.error.c_str());
    }
    std::printf("Restore one with: dresscat --restore-backup N\n");
    return 0;
}

int RestoreBackup(const fs::path& data, int number) {
    // The list is read again, so a backup added since the listing shifts the numbers.
    const auto backups = engine::ProgressBackups::List(data);
    if (number > static_cast<int>(backups.size()))
        return Fail("there is no backup " + std::to_string(number) + " in " + data.string() + " (there " +
                    (backups.size() == 1 ? "is 1" : "are " + std::to_string(backups.size())) +
                    "; see --list-backups)");
    // Numbers start at 1 as in the listing: number 1 is index 0, the newest.
    return Import(data, backups[static_cast<std::size_t>(number - 1)].file, "Restored");
}

}  // namespace

int ProgressCommands::Run(const engine::LaunchOptions& options) {
    const fs::path& data = engine::DataFolder::Path();
    // Like a start, finish or drop what a stopped import left first; a game holding the folder
    // did so when it started.
    {
        std::string busy;
        // The lock lasts only for this statement and is gone before the command runs. Failing to
        // get it is not an error here, so the text in `busy` is not shown.
        if (const auto lock = engine::DataFolderLock::Acquire(data, busy)) engine::ProgressSwap::Recover(data);
    }
    // The first option set in this order wins; listing is what remains when none of the three is
    // given.
    if (options.exportFile) return Export(data, *options.exportFile);
    if (options.importFile) return Import(data, *options.importFile, "Imported");
    if (options.restoreBackup) return RestoreBackup(data, *options.restoreBackup);
    return ListBackups(data);
}

}  // namespace app
