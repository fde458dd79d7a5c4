/*
 * Keeps dated progress archives in the data folder's backup folder and brings the preference
 * database back from them. File names carry the UTC time, so sorting by name gives the age;
 * taking, thinning out, listing and restoring all rely on that one order, newest first. Restoring
 * walks the backups until one reads whole and holds a healthy database, then moves the damaged
 * file's side files away before the copy takes its place. Damaged files are renamed, not deleted,
 * with a mark that keeps them out of later progress copies.
 */
#include "platform/io/ProgressBackups.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/io/AtomicFileWriter.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/PrefsSnapshot.h"
#include "platform/io/ProgressFiles.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kPrefix = "progress-";
constexpr std::string_view kSuffix = ".tar.gz";

bool IsBackupName(const std::string& name) {
    // A name can fit the pattern and still belong to a write that was under way; such a file is no
    // backup.
    return name.starts_with(kPrefix) && name.ends_with(kSuffix) && !AtomicFileWriter::IsTemporaryName(name);
}

// "progress-20261230-085500-123.tar.gz": names sort as the backups were taken.
fs::path NewBackupPath(const fs::path& folder) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The part below a second, 0 to 999. Padded to three digits, 7 becomes "-007" and sorts before
    // "-012".
    auto millis = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::error_code ec;
    // Counts up while the name is taken: if "-123" exists, "-124" is tried. It ends at 999, since
    // a fourth digit would break the order by name.
    for (;; ++millis) {
        char tail[8];
        std::snprintf(tail, sizeof tail, "-%03d", std::min(millis, 999));
        auto path = folder / (std::string(kPrefix) + stamp + tail + std::string(kSuffix));
        if (millis >= 999 || !fs::exists(fs::symlink_status(path, ec))) return path;
    }
}

std::vector<fs::path> BackupFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that does not exist sets `ec` at once and gives an empty list. Each entry has its
    // own `kind`, so one unreadable entry does not end the listing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (it->is_regular_file(kind) && !it->is_symlink(kind) && IsBackupName(it->path().filename().string()))
            files.push_back(it->path());
    }
    // Descending names put the newest backup first, which callers rely on when they use front() or
    // drop the tail.
    std::sort(files.begin(), files.end(), std::greater<>());
    return files;
}

// A failed removal is only logged; a leftover backup is no reason to fail the caller.
void Remove(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) spdlog::warn("cannot remove the old backup {}: {}", file.string(), ec.message());
}

// Collects one member's bytes.
class MemberBytes : public ProgressArchive::Sink {
public:
    explicit MemberBytes(std::string wanted) : wanted_(std::move(wanted)) {}
    bool Begin(const ProgressManifest::Member& member) override {
        active_ = member.path == wanted_;
        // Accepts the other members too, since a false answer would stop the read before the whole
        // archive was checked.
        return true;
    }
    bool Write(std::string_view bytes) override {
        if (active_) bytes_.append(bytes);
        return true;
    }
    bool End() override {
        found_ = found_ || active_;
        return true;
    }
    // `found_` is set in End, after the checksum matched, so bytes of a member that broke off
    // midway are never given out.
    std::optional<std::string> Bytes() const { return found_ ? std::optional(bytes_) : std::nullopt; }

private:
    std::string wanted_;
    std::string bytes_;
    bool active_ = false;
    bool found_ = false;
};

// Gives a suffix such as ".damaged-20261230-085500-4711". ProgressFiles::IsScratch looks for its
// first part, so the two must change together; the process id keeps two processes apart within one
// second.
std::string AsideName() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return std::string(".damaged-") + stamp + "-" + std::to_string(::getpid());
}

// Moves the database's side files aside; the old log would be played into whatever database
// takes the file's place.
bool MoveSideFilesAside(const fs::path& file, const std::string& aside) {
    std::error_code ec;
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        const fs::path from = file.string() + side;
        // A side file that is not there is skipped, so a call after a half-done one simply moves
        // the rest.
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, aside + side, ec);
        if (ec) {
            spdlog::error("cannot move {} aside: {}", from.string(), ec.message());
            return false;
        }
    }
    return true;
}

// Puts `bytes` in place of the damaged database. Every step can be cut short: until the last
// rename the damaged file is still there and the next start restores it again.
bool Install(const fs::path& data, const std::string& bytes) {
    const fs::path file = data / PlayerPrefs::FileName;
    const std::string aside = file.string() + AsideName();
    std::error_code ec;
    // A hard link keeps the old content under a second name while `file` stays in place; the copy
    // is for file systems without hard links. If both fail the restore still goes on, with a
    // warning.
    fs::create_hard_link(file, aside, ec);
    if (ec) fs::copy_file(file, aside, ec);
    if (ec) spdlog::warn("cannot keep the damaged preference file aside: {}", ec.message());
    // The side files must be gone before the new database appears, and the write is skipped if one
    // cannot be moved.
    return MoveSideFilesAside(file, aside) && AtomicFileWriter::Write(file, bytes);
}

}  // namespace

fs::path ProgressBackups::Folder(const fs::path& data) { return data / ProgressFiles::kBackupsFolder; }

ProgressBackups::Entry ProgressBackups::Take(const fs::path& data, std::string_view version, std::optional<int> keep) {
    const auto folder = Folder(data);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return {{}, std::nullopt, "cannot make " + folder.string() + " (" + ec.message() + ")"};
    // Listed before the new archive is written, so front() is the newest earlier backup and not
    // the one being made.
    const auto previous = BackupFiles(folder);
    Entry taken{NewBackupPath(folder), std::nullopt, {}};
    auto written = ProgressArchive::Write(data, taken.file, version);
    if (!written.manifest) return {{}, std::nullopt, written.error};
    taken.manifest = std::move(written.manifest);
    if (!previous.empty()) {
        auto newest = ProgressArchive::ReadManifest(previous.front());
        // Compares the members only: a different version or creation time alone does not count as
        // new progress. The new archive has to be written first, since its checksums come from
        // Write.
        if (newest.manifest && newest.manifest->members == taken.manifest->members) {
            Remove(taken.file);
            taken = {previous.front(), std::move(newest.manifest), {}};
        }
    }
    if (keep) {
        const auto files = BackupFiles(folder);
        // With `keep` at 3 and five files, indexes 3 and 4 go, the two oldest. A negative number
        // counts as 0.
        for (std::size_t i = static_cast<std::size_t>(std::max(*keep, 0)); i < files.size(); ++i) Remove(files[i]);
    }
    return taken;
}

std::vector<ProgressBackups::Entry> ProgressBackups::List(const fs::path& data) {
    std::vector<Entry> entries;
    for (const auto& file : BackupFiles(Folder(data))) {
        auto read = ProgressArchive::ReadManifest(file);
        // An archive that does not read is still listed, with its error in place of the manifest.
        entries.push_back({file, std::move(read.manifest), std::move(read.error)});
    }
    return entries;
}

bool ProgressBackups::SetDamagedPrefsAside(const fs::path& data) {
    const fs::path file = data / PlayerPrefs::FileName;
    const std::string aside = file.string() + AsideName();
    // Side files go first: if the run stops in between, no old log is left waiting beside a
    // database put there later.
    if (!MoveSideFilesAside(file, aside)) return false;
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) spdlog::error("cannot move the damaged preference file aside: {}", ec.message());
    else spdlog::warn("kept the damaged preference file as {}", aside);
    return !ec;
}

// Does not test whether the current file is damaged; the caller must have found that out.
std::optional<std::string> ProgressBackups::RestorePrefs(const fs::path& data) {
    for (const auto& file : BackupFiles(Folder(data))) {
        MemberBytes prefs(PlayerPrefs::FileName);
        const auto read = ProgressArchive::Read(file, &prefs);
        const auto bytes = prefs.Bytes();
        // The archive must match its manifest as a whole, hold the database, and the database must
        // pass its own check; otherwise the next older backup is tried.
        if (!read.manifest || !bytes || !PrefsSnapshot::IsHealthy(*bytes)) {
            spdlog::warn("the backup {} cannot restore the preferences{}", file.string(),
                         read.error.empty() ? std::string() : ": " + read.error);
            continue;
        }
        // A failure here lies in the data folder and not in the backup, so older backups are not
        // tried.
        if (!Install(data, *bytes)) return std::nullopt;
        spdlog::warn("the preference file was damaged; it was restored from the backup {}", file.string());
        return read.manifest->created;
    }
    return std::nullopt;
}

}  // namespace engine
