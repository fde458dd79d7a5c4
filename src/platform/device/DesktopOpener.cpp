/*
 * Opens a target by starting a helper program with the target as its only argument. The program is
 * the one set through SetProgram, or else xdg-open, looked up on PATH at each call. A true result
 * means only that the process started, not that the target was shown.
 */
#include "platform/device/DesktopOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

extern char** environ;

namespace engine {
namespace {

std::optional<std::filesystem::path>& ChosenProgram() {
    static std::optional<std::filesystem::path> program;
    return program;
}

std::optional<std::filesystem::path> FindOnPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    const std::string_view dirs = path;
    std::size_t start = 0;
    // For "/usr/bin:/bin" the entries end at 8 and 13; the next start, 14, lies past the size and
    // stops the loop.
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::filesystem::path candidate = std::filesystem::path(std::string(dirs.substr(start, end - start))) / name;
        // Empty entries are skipped rather than read as the current directory.
        if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> DesktopOpener::Program() {
    if (ChosenProgram()) return ChosenProgram();
    return FindOnPath("xdg-open");
}

void DesktopOpener::SetProgram(std::optional<std::filesystem::path> program) { ChosenProgram() = std::move(program); }

bool DesktopOpener::Open(std::string_view target) {
    const auto program = Program();
    if (!program) {
        spdlog::info("no desktop opener to open {}", target);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets no input and its normal output is dropped; its error output stays shared with
    // the game.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string programText = program->string();
    const std::string targetText(target);
    // No shell is involved, so spaces and quotes in the target reach the program unchanged.
    char* const argv[] = {const_cast<char*>(programText.c_str()), const_cast<char*>(targetText.c_str()), nullptr};
    pid_t pid = 0;
    const int error = posix_spawn(&pid, programText.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error code directly, so errno is not consulted.
    if (error != 0) {
        spdlog::warn("cannot start {}: {}", programText, std::strerror(error));
        return false;
    }
    // Reaped in the background so the opener never leaves a zombie and never holds up a frame.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace engine
