/*
 * Turns the list of an archive's members into JSON and back, and decides which paths may appear in
 * it. Parse treats the text as foreign input: it checks the game and the format before any entry,
 * then each entry's types, path, uniqueness, size and digest, and gives a manifest only if all
 * hold. The archive reader builds on this, taking paths as unique and sizes as bounded.
 */
#include "platform/io/ProgressManifest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "platform/io/ProgressFiles.h"

namespace engine {
namespace {

constexpr std::size_t kMaxPathLength = 512;
constexpr std::string_view kGame = "dresscat";

bool IsHexDigest(const std::string& text) {
    // 64 characters are the 32 bytes of a SHA-256 in hex. Capitals are refused because digests are
    // later compared as text.
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string Shown(std::string_view path) {
    std::string out;
    for (char c : path.substr(0, 80)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    // Unlike the text inside, the dots mark a cut: a path of 81 bytes shows its first 80 and
    // "...".
    return "\"" + out + (path.size() > 80 ? "...\"" : "\"");
}

}  // namespace

// Accepts relative paths with '/' between parts, none of which may be empty, "." or "..", so a
// path cannot climb out of the folder it is joined to.
bool ProgressManifest::IsSafePath(std::string_view path) {
    if (path.empty() || path.size() > kMaxPathLength || path.front() == '/') return false;
    if (std::any_of(path.begin(), path.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\';
        }))
        return false;
    bool first = true;
    std::size_t start = 0;
    // The `<=` lets a trailing slash be seen: "a/" gives "a", then an empty part at position 2,
    // and is refused. For "a/b" the start moves to 4, past the size of 3, and the loop ends.
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        const auto part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || ProgressFiles::IsScratch(part)) return false;
        // Only the first part is compared with the reserved names, as in ProgressFiles::List:
        // "backups/x" is refused, "levels/backups" is not.
        if (first && (ProgressFiles::IsHousekeeping(part) || part == kMemberName)) return false;
        first = false;
        start = end + 1;
    }
    return true;
}

std::string ProgressManifest::ToJson() const {
    // The ordered type writes the keys as they are given here, where the plain one would sort
    // them.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto& m : members) rows.push_back({{"path", m.path}, {"size", m.size}, {"sha256", m.sha256}});
    const nlohmann::ordered_json root{{"game", kGame},      {"format", format},
                                      {"version", version}, {"created", created},
                                      {"members", rows}};
    return root.dump(1) + "\n";
}

std::optional<ProgressManifest> ProgressManifest::Parse(std::string_view text, std::string& error) {
    // With exceptions turned off, broken text gives a discarded value, which the next test
    // catches.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "its manifest is not readable";
        return std::nullopt;
    }
    // Each contains() has to come before its [], since reading a missing key of a const object is
    // undefined.
    if (!root.contains("game") || !root["game"].is_string() || root["game"] != kGame || !root.contains("format") ||
        !root["format"].is_number_integer() || !root.contains("members") || !root["members"].is_array()) {
        error = "it is not a progress archive of this game";
        return std::nullopt;
    }
    ProgressManifest manifest;
    // Read wide: a format past the int range must not wrap round to a known one.
    const auto format = root["format"].get<long long>();
    // Judged before the entries are looked at, so an archive from a newer game gets the advice to
    // update and not a complaint about its rows.
    if (format > kFormat) {
        error = "it was made by a newer version of the game (archive format " + std::to_string(format) +
                "); update the game to import it";
        return std::nullopt;
    }
    manifest.format = static_cast<int>(format);
    if (manifest.format < 1) {
        error = "its manifest has an unknown format";
        return std::nullopt;
    }
    const auto& members = root["members"];
    if (members.size() > kMaxMembers) {
        error = "it lists " + std::to_string(members.size()) + " files; at most " + std::to_string(kMaxMembers) +
                " are accepted";
        return std::nullopt;
    }
    // Both are for information only: when missing or of another type they keep their defaults and
    // the manifest is still accepted.
    if (root.contains("version") && root["version"].is_string()) manifest.version = root["version"];
    if (root.contains("created") && root["created"].is_string()) manifest.created = root["created"];
    std::set<std::string> seen;
    std::uint64_t total = 0;
    for (const auto& row : members) {
        Member member;
        if (!row.is_object() || !row.contains("path") || !row["path"].is_string() || !row.contains("size") ||
            !row["size"].is_number_unsigned() || !row.contains("sha256") || !row["sha256"].is_string()) {
            error = "its manifest has a malformed entry";
            return std::nullopt;
        }
        member.path = row["path"];
        member.size = row["size"].get<std::uint64_t>();
        member.sha256 = row["sha256"];
        // Done while parsing, so a bad path is refused before any member's data is read.
        if (!IsSafePath(member.path)) {
            error = "it holds a file outside the data folder or with a name the game keeps for itself (" +
                    Shown(member.path) + ")";
            return std::nullopt;
        }
        if (!seen.insert(member.path).second) {
            error = "it names the file " + Shown(member.path) + " twice";
            return std::nullopt;
        }
        if (member.size > kMaxMemberBytes || !IsHexDigest(member.sha256)) {
            error = "its manifest entry for " + Shown(member.path) + " is out of range";
            return std::nullopt;
        }
        total += member.size;
        // Checked in every round, so the sum never passes the limit by more than one member, whose
        // size was bounded just above.
        if (total > kMaxTotalBytes) {
            // The shift turns bytes into units of 1048576: 1073741824 would be shown as 1024 MB.
            error = "it holds more than " + std::to_string(kMaxTotalBytes >> 20) + " MB";
            return std::nullopt;
        }
        manifest.members.push_back(std::move(member));
    }
    return manifest;
}

// The pointer leads into `members` and is void once that vector changes; null means the path is
// not listed.
const ProgressManifest::Member* ProgressManifest::Find(std::string_view path) const {
    const auto it = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.path == path; });
    return it == members.end() ? nullptr : &*it;
}

// For a manifest from Parse this is at most kMaxTotalBytes; one filled by hand has no such bound.
std::uint64_t ProgressManifest::TotalBytes() const {
    std::uint64_t total = 0;
    for (const auto& m : members) total += m.size;
    return total;
}

}  // namespace engine
