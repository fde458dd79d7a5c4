#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "platform/device/DesktopOpener.h"

namespace testsupport {

// A script standing in for the desktop's opener at `program`: it writes down what it was asked to
// open. The game opens through it while this object lives.
class FakeOpener {
public:
    explicit FakeOpener(std::filesystem::path program) : program_(std::move(program)) {
        std::ofstream(program_) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n";
        std::filesystem::permissions(program_, std::filesystem::perms::owner_all);
        engine::DesktopOpener::SetProgram(program_);
    }
    ~FakeOpener() { engine::DesktopOpener::SetProgram(std::nullopt); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // The file the script writes what it was asked to open to.
    std::filesystem::path ArgsFile() const { return program_.string() + ".args"; }

    // What it was last asked to open ("" when nothing); when `wait`, gives the process two seconds to run.
    std::string Opened(bool wait = true) const {
        const std::filesystem::path args = ArgsFile();
        for (int i = 0; wait && i < 200 && !std::filesystem::exists(args); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(args);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The same, then forgotten, so the next call sees only a later request.
    std::string TakeOpened() {
        std::string opened = Opened();
        std::filesystem::remove(ArgsFile());
        return opened;
    }

private:
    std::filesystem::path program_;
};

}  // namespace testsupport
