/*
 * Packs a folder's progress files into a gzip-compressed tar and reads such archives back,
 * checking them on the way. Writing gathers all bytes in memory first, because the manifest with
 * sizes and checksums has to go in as the first member; the packed string then goes to disk in one
 * atomic write. Reading parses the manifest, then runs each further member through a header check
 * and a checksum while an optional sink gets the bytes. A sink thus sees bytes before their
 * checksum is known, and only a result that carries a manifest says the read succeeded.
 */
#include "platform/io/ProgressArchive.h"

#include <archive.h>
#include <archive_entry.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/io/AtomicFileWriter.h"
#include "platform/io/Files.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/PrefsSnapshot.h"
#include "platform/io/ProgressFiles.h"
#include "platform/io/Sha256.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

using ArchivePtr = std::unique_ptr<archive, int (*)(archive*)>;
using EntryPtr = std::unique_ptr<archive_entry, void (*)(archive_entry*)>;

// Serves as the read buffer for the file and for member data alike; a longer member just takes
// more rounds.
constexpr std::size_t kBlock = 64 * 1024;

// A refusal is told by the absent manifest, which is what callers test; the text is for people.
ProgressArchive::Result Refuse(std::string error) { return {std::nullopt, std::move(error)}; }

// Gives 20 characters such as "2026-12-30T08:55:00Z", which fit the 32-byte buffer with their end
// mark.
std::string UtcNow(std::time_t now) {
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return stamp;
}

// The library gives null when it has recorded no error, and a std::string must not be built from
// null.
std::string LibraryError(archive* a) {
    const char* text = archive_error_string(a);
    return text != nullptr ? text : "unknown error";
}

// Write callback for libarchive: `out` is the pointer handed to archive_write_open, here the
// string that collects the archive. Returning the full size reports that every byte was taken.
la_ssize_t AppendToString(archive*, void* out, const void* bytes, std::size_t size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
    return static_cast<la_ssize_t>(size);
}

bool AddMember(archive* a, const std::string& path, std::string_view bytes, std::time_t now) {
    EntryPtr entry(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname(entry.get(), path.c_str());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    // Tar stores the size ahead of the data, so it has to be known before the first byte is
    // written.
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(bytes.size()));
    archive_entry_set_mtime(entry.get(), now, 0);
    if (archive_write_header(a, entry.get()) != ARCHIVE_OK) return false;
    // The library may take fewer bytes than offered, so the view shrinks by what it took. Zero
    // counts as failure too, or the loop could spin forever. An empty file skips the loop and is
    // still a valid member.
    while (!bytes.empty()) {
        const auto written = archive_write_data(a, bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return archive_write_finish_entry(a) == ARCHIVE_OK;
}

// The progress of `folder` as manifest members with their bytes.
std::string Gather(const fs::path& folder, std::vector<std::pair<ProgressManifest::Member, std::string>>& out) {
    // Returns an empty string on success and the reason otherwise; on failure `out` may be partly
    // filled and is not to be used.
    std::uint64_t total = 0;
    for (const auto& path : ProgressFiles::List(folder)) {
        auto read = Files::ReadWhole(folder / path, ProgressManifest::kMaxMemberBytes);
        // A save replaced while it was listed is simply gone; it was never half there.
        if (read.status == ReadStatus::Missing) continue;
        if (read.status != ReadStatus::Ok) return "cannot read " + path + " (" + read.error + ")";
        // No archive larger than an import accepts.
        total += read.text.size();
        if (total > ProgressManifest::kMaxTotalBytes || out.size() >= ProgressManifest::kMaxMembers)
            return "the progress is larger than an archive may hold";
        // std::move is only a cast here: the string is emptied inside emplace_back, after its size
        // and checksum were taken, whatever order the arguments are evaluated in.
        out.emplace_back(ProgressManifest::Member{path, read.text.size(), Sha256::Of(read.text)}, std::move(read.text));
    }
    const fs::path prefs = folder / PlayerPrefs::FileName;
    std::error_code ec;
    // Asks about the name itself, not a link's target, so a link that leads nowhere still reaches
    // Take instead of passing for a folder without preferences.
    if (!fs::exists(fs::symlink_status(prefs, ec))) return {};
    std::string error;
    auto snapshot = PrefsSnapshot::Take(prefs, error);
    if (!snapshot) return error;
    out.emplace_back(ProgressManifest::Member{PlayerPrefs::FileName, snapshot->size(), Sha256::Of(*snapshot)},
                     std::move(*snapshot));
    return {};
}

// Reads the current member whole, up to `limit` bytes; null when it is longer or damaged.
std::optional<std::string> ReadSmallMember(archive* a, std::uint64_t limit) {
    std::string text;
    char buffer[kBlock];
    la_ssize_t got = 0;
    while ((got = archive_read_data(a, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
        // Counts the bytes that really arrive and ignores the size in the header, so memory stays
        // within the limit plus one block.
        if (text.size() > limit) return std::nullopt;
    }
    if (got < 0) return std::nullopt;
    return text;
}

// Returns the open reader, which the caller owns, or null with `error` set.
ArchivePtr OpenForReading(const fs::path& file, std::string& error) {
    ArchivePtr a(archive_read_new(), archive_read_free);
    // Only what Write makes: any other format is refused before its reader runs.
    archive_read_support_filter_gzip(a.get());
    archive_read_support_format_tar(a.get());
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        error = "there is no such file";
        return ArchivePtr(nullptr, archive_read_free);
    }
    if (archive_read_open_filename(a.get(), file.c_str(), kBlock) != ARCHIVE_OK) {
        // The library's text belongs to the reader, so it is copied into `error` before the return
        // frees it.
        error = "it cannot be opened as a progress archive (" + LibraryError(a.get()) + ")";
        return ArchivePtr(nullptr, archive_read_free);
    }
    return a;
}

// Reads the first member, which must be the manifest.
std::optional<ProgressManifest> ReadManifestMember(archive* a, std::string& error) {
    archive_entry* entry = nullptr;
    const int header = archive_read_next_header(a, &entry);
    // `entry` is only asked for its name after a good header; otherwise it may still be null.
    const char* name = header == ARCHIVE_OK ? archive_entry_pathname(entry) : nullptr;
    if (name == nullptr || std::string_view(name) != ProgressManifest::kMemberName ||
        archive_entry_filetype(entry) != AE_IFREG) {
        error = header == ARCHIVE_OK ? "it is not a progress archive of this game (no manifest first)"
                                     : "it is damaged or not a progress archive (" + LibraryError(a) + ")";
        return std::nullopt;
    }
    const auto text = ReadSmallMember(a, ProgressManifest::kMaxManifestBytes);
    if (!text) {
        error = "its manifest is damaged or too large";
        return std::nullopt;
    }
    return ProgressManifest::Parse(*text, error);
}

// Quotes a name taken from an archive for a message: control characters become '?' and the rest is
// cut after 80 bytes, so a line break in a name cannot split a log line.
std::string Shown(const char* path) {
    std::string out;
    for (const char* c = path; *c != '\0' && out.size() < 80; ++c)
        out += (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f) ? '?' : *c;
    return "\"" + out + "\"";
}

// Checks one member's header against the manifest; the member, or null with `error` set.
const ProgressManifest::Member* CheckHeader(archive_entry* entry, const ProgressManifest& manifest,
                                            const std::unordered_map<std::string, std::size_t>& index,
                                            std::vector<bool>& seen, std::string& error) {
    const char* name = archive_entry_pathname(entry);
    if (name == nullptr) {
        error = "it holds a file without a readable name";
        return nullptr;
    }
    // The file type alone does not tell a hard link from a plain file, so both link targets are
    // asked for as well.
    if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry) != nullptr ||
        archive_entry_symlink(entry) != nullptr) {
        error = "it holds a link, a folder or a special file (" + Shown(name) + "); only plain files are accepted";
        return nullptr;
    }
    if (!ProgressManifest::IsSafePath(name)) {
        error = "it holds a file outside the data folder or with a name the game keeps for itself (" + Shown(name) + ")";
        return nullptr;
    }
    const auto found = index.find(name);
    // `seen` runs parallel to the manifest's members, so a second copy of a listed file is refused
    // just like an unlisted one.
    if (found == index.end() || seen[found->second]) {
        error = "it holds a file its manifest does not list or lists once only (" + Shown(name) + ")";
        return nullptr;
    }
    seen[found->second] = true;
    const auto& member = manifest.members[found->second];
    // An early refusal when the header already admits too much. The size may be unset, so
    // CheckData counts for itself.
    if (archive_entry_size_is_set(entry) && static_cast<std::uint64_t>(archive_entry_size(entry)) > member.size) {
        error = "the file " + Shown(name) + " is larger than its manifest says";
        return nullptr;
    }
    // Points into the manifest's vector, so it holds only while the manifest is neither changed
    // nor moved.
    return &member;
}

// Streams the current member through its checksum (and the sink); empty when it matches.
std::string CheckData(archive* a, const ProgressManifest::Member& member, ProgressArchive::Sink* sink) {
    Sha256 hash;
    std::uint64_t total = 0;
    std::vector<char> buffer(kBlock);
    la_ssize_t got = 0;
    while ((got = archive_read_data(a, buffer.data(), buffer.size())) > 0) {
        total += static_cast<std::uint64_t>(got);
        // Tested before the sink gets the block: for a member of 100 bytes, a block that brings
        // the total to 101 is refused and none of it is handed on.
        if (total > member.size) return "the file \"" + member.path + "\" is larger than its manifest says";
        const std::string_view bytes(buffer.data(), static_cast<std::size_t>(got));
        hash.Update(bytes);
        if (sink != nullptr && !sink->Write(bytes)) return "cannot unpack \"" + member.path + "\"";
    }
    if (got < 0) return "it is damaged or cut short (" + LibraryError(a) + ")";
    if (total != member.size || hash.HexDigest() != member.sha256)
        return "the checksum of \"" + member.path + "\" does not match: the archive is damaged";
    return {};
}

}  // namespace

ProgressArchive::Result ProgressArchive::Write(const fs::path& folder, const fs::path& target,
                                               std::string_view version) {
    std::vector<std::pair<ProgressManifest::Member, std::string>> members;
    if (auto error = Gather(folder, members); !error.empty()) return Refuse(error);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    ProgressManifest manifest;
    manifest.version = std::string(version);
    manifest.created = UtcNow(now);
    for (const auto& [member, bytes] : members) manifest.members.push_back(member);

    // Declared before the writer so that it is destroyed after it: freeing an unclosed writer may
    // still flush data into this string.
    std::string bytes;
    ArchivePtr a(archive_write_new(), archive_write_free);
    // The chain stops at the first failing call, so the library's error text below belongs to that
    // call.
    bool ok = archive_write_set_format_pax_restricted(a.get()) == ARCHIVE_OK &&
              archive_write_add_filter_gzip(a.get()) == ARCHIVE_OK &&
              // No zero padding after the compressed data, so a cut anywhere shows.
              archive_write_set_bytes_in_last_block(a.get(), 1) == ARCHIVE_OK &&
              archive_write_open(a.get(), &bytes, nullptr, AppendToString, nullptr) == ARCHIVE_OK &&
              AddMember(a.get(), ProgressManifest::kMemberName, manifest.ToJson(), now);
    for (std::size_t i = 0; ok && i < members.size(); ++i)
        ok = AddMember(a.get(), members[i].first.path, members[i].second, now);
    // Closing writes the tar's end and the last compressed bytes into `bytes`; before that the
    // string is not a complete archive.
    ok = ok && archive_write_close(a.get()) == ARCHIVE_OK;
    if (!ok) return Refuse("cannot pack the progress (" + LibraryError(a.get()) + ")");
    if (!AtomicFileWriter::Write(target, bytes)) return Refuse("cannot write " + target.string());
    return {std::move(manifest), {}};
}

ProgressArchive::Result ProgressArchive::Read(const fs::path& file, Sink* sink) {
    std::string error;
    const auto a = OpenForReading(file, error);
    if (!a) return Refuse(error);
    auto manifest = ReadManifestMember(a.get(), error);
    if (!manifest) return Refuse(error);
    // Maps each path to its position in the manifest. Parse has refused duplicate paths, so
    // emplace drops none.
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < manifest->members.size(); ++i) index.emplace(manifest->members[i].path, i);
    std::vector<bool> seen(manifest->members.size(), false);
    // Each round goes CheckHeader, Begin, CheckData with its Write calls, then End. A member that
    // fails its checksum never reaches End, so a sink must treat a Begin without End as a broken
    // member.
    for (;;) {
        archive_entry* entry = nullptr;
        const int header = archive_read_next_header(a.get(), &entry);
        if (header == ARCHIVE_EOF) break;
        if (header != ARCHIVE_OK) return Refuse("it is damaged or cut short (" + LibraryError(a.get()) + ")");
        const auto* member = CheckHeader(entry, *manifest, index, seen, error);
        if (member == nullptr) return Refuse(error);
        if (sink != nullptr && !sink->Begin(*member)) return Refuse("cannot unpack \"" + member->path + "\"");
        if (auto problem = CheckData(a.get(), *member, sink); !problem.empty()) return Refuse(problem);
        if (sink != nullptr && !sink->End()) return Refuse("cannot unpack \"" + member->path + "\"");
    }
    // An archive that ends neatly between two members raises no library error; only the unset
    // flags show that something is missing.
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (!seen[i]) return Refuse("it is cut short: \"" + manifest->members[i].path + "\" is missing");
    return {std::move(manifest), {}};
}

// Stops after the first member, so listing many large archives does not mean unpacking them.
ProgressArchive::Result ProgressArchive::ReadManifest(const fs::path& file) {
    std::string error;
    const auto a = OpenForReading(file, error);
    if (!a) return Refuse(error);
    auto manifest = ReadManifestMember(a.get(), error);
    if (!manifest) return Refuse(error);
    return {std::move(manifest), {}};
}

}  // namespace engine
