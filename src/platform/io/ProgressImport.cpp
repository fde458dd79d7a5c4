/*
 * Swaps a data folder's progress for that of an archive, in an order where each step guards the
 * next. The archive is checked before the lock is taken, the current progress is backed up before
 * staging begins, and the archive is unpacked into staging before the commit. Until the commit, a
 * failure returns through Refuse.
 */
#include "platform/io/ProgressImport.h"

#include "platform/io/DataFolderLock.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/PrefsSnapshot.h"
#include "platform/io/ProgressArchive.h"
#include "platform/io/ProgressBackups.h"
#include "platform/io/ProgressFiles.h"
#include "platform/io/ProgressSwap.h"
#include "platform/io/ProgressUnpacker.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kUnchanged = "; nothing was changed";

ProgressImport::Result Refuse(const std::string& why) { return {false, why + kUnchanged, std::nullopt, {}}; }

}  // namespace

ProgressImport::Result ProgressImport::Run(const fs::path& data, const fs::path& archive, std::string_view version) {
    // Without a sink this only checks, so a bad archive is refused before the data folder is
    // touched.
    const auto checked = ProgressArchive::Read(archive);
    if (!checked.manifest) return Refuse(archive.string() + " cannot be imported: " + checked.error);
    // Importing nothing would only wipe the progress out.
    if (checked.manifest->members.empty()) return Refuse(archive.string() + " holds no progress");
    std::string error;
    const auto lock = DataFolderLock::Acquire(data, error);
    if (!lock) return Refuse(error);
    // Comes before the preference check and the backup, since both take the folder's files as they
    // stand.
    ProgressSwap::Recover(data);

    Result result;
    // A damaged database cannot be copied; it is kept aside instead, so the rest can be backed up.
    if (PrefsSnapshot::Inspect(data / PlayerPrefs::FileName) == PrefsSnapshot::State::Damaged &&
        !ProgressBackups::SetDamagedPrefsAside(data))
        return Refuse("the current preference file is damaged and cannot be moved aside");
    // Files set aside as damaged are not listed, so a folder that held nothing but a damaged
    // database gets no backup and `backup` stays empty.
    if (!ProgressFiles::TopLevel(data).empty()) {
        // No `keep` is given, so an import never pushes out older backups.
        const auto backup = ProgressBackups::Take(data, version, std::nullopt);
        if (!backup.manifest) return Refuse("cannot keep the current progress as a backup first: " + backup.error);
        result.backup = backup.file;
    }
    const auto staging = ProgressSwap::Begin(data, error);
    if (!staging) return Refuse(error);
    ProgressUnpacker unpacker(*staging);
    // Reads and checks everything again: the file may have changed since the first pass, and only
    // these bytes are put in place.
    const auto unpacked = ProgressArchive::Read(archive, &unpacker);
    if (!unpacked.manifest || !unpacker.Finish()) {
        ProgressSwap::Abandon(data);
        return Refuse(archive.string() + " cannot be imported: " +
                      (unpacked.error.empty() ? std::string("the unpacked files cannot be saved") : unpacked.error));
    }
    if (!ProgressSwap::Commit(data, error)) {
        // Does not go through Refuse, as "nothing was changed" may no longer hold; the result
        // still names the backup.
        result.error = "the imported progress is not fully in place (" + error +
                       "); the next start of the game finishes the swap";
        return result;
    }
    result.ok = true;
    result.manifest = unpacked.manifest;
    return result;
}

}  // namespace engine
