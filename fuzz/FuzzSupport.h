#pragma once

#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/io/Json.h"

namespace fuzzsupport {

// Every refused input logs a line; at millions of inputs that is only noise.
inline void QuietLogs() { spdlog::set_level(spdlog::level::off); }

// A new empty folder for one fuzzing process, on a memory file system when the machine has one
// (the preference store syncs every write).
inline std::filesystem::path ScratchFolder(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    std::string pattern = (base / ("dresscat-fuzz-" + name + "-XXXXXX")).string();
    const char* made = mkdtemp(pattern.data());
    if (made == nullptr) {
        std::fprintf(stderr, "cannot make a scratch folder under %s\n", base.c_str());
        std::abort();
    }
    return made;
}

// Stops the run with a finding when a property of the reader does not hold.
inline void Require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

// What every record reader promises of what it keeps: the value writes to a text that reads back
// into a value writing the same text. Returns the value read back.
template <class T>
T RequireWritesBack(const T& value, std::string_view what) {
    const std::string written = engine::Json::Write(value);
    T again{};
    Require(engine::Json::Read(written, again), what);
    Require(engine::Json::Write(again) == written, what);
    return again;
}

}  // namespace fuzzsupport
