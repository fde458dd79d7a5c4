#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The first member of a progress archive: what made it, when, and the size and SHA-256 of every
// other member. An archive is only trusted as far as its manifest describes it.
struct ProgressManifest {
    static constexpr const char* kMemberName = "manifest.json";
    // Archives of a newer format are refused rather than half understood.
    static constexpr int kFormat = 1;
    static constexpr std::size_t kMaxMembers = 10000;
    static constexpr std::uint64_t kMaxMemberBytes = 64ull * 1024 * 1024;
    static constexpr std::uint64_t kMaxTotalBytes = 1024ull * 1024 * 1024;
    static constexpr std::uint64_t kMaxManifestBytes = 4ull * 1024 * 1024;

    struct Member {
        std::string path;
        std::uint64_t size = 0;
        std::string sha256;
        bool operator==(const Member&) const = default;
    };

    int format = kFormat;
    std::string version;
    // UTC, "2026-12-30T08:55:00Z".
    std::string created;
    std::vector<Member> members;

    std::string ToJson() const;
    // Null, with `error` saying why, unless the text is a manifest this game can trust: a known
    // format, at most kMaxMembers members, each a safe relative path named once with a sane size
    // and a well-formed checksum.
    static std::optional<ProgressManifest> Parse(std::string_view text, std::string& error);
    // A relative path that stays inside the folder it is unpacked in and names progress: no "..",
    // no absolute path, no empty or "." part, no control characters, no housekeeping name.
    static bool IsSafePath(std::string_view path);
    const Member* Find(std::string_view path) const;
    std::uint64_t TotalBytes() const;
};

}  // namespace engine
