#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Replaces the progress of a data folder by a staged one so that a kill at any moment leaves
// either the old or the new progress whole. The work happens in the folder's ".swap" folder:
// "new" holds the staged progress; writing the "commit" marker (the staged names, synced) is the
// point of no return; then every current progress entry moves into "old" and every staged entry
// into its place, each step synced. A start calls Recover: with the marker it finishes the moves
// (they can be repeated), without it it drops the staging, leaving the old progress as it was.
class ProgressSwap {
public:
    // An empty staging folder, after dropping whatever a stopped import left; null on failure.
    static std::optional<std::filesystem::path> Begin(const std::filesystem::path& data, std::string& error);
    // Writes the marker and swaps. False when a move failed after the marker: the next start
    // finishes the swap.
    static bool Commit(const std::filesystem::path& data, std::string& error);
    // Drops an uncommitted staging.
    static void Abandon(const std::filesystem::path& data);
    // Finishes or drops what a stopped import left. Only under the folder's lock.
    static void Recover(const std::filesystem::path& data);
    // A committed swap is not finished yet.
    static bool Pending(const std::filesystem::path& data);
};

}  // namespace engine
