#pragma once

#include "platform/device/LaunchOptions.h"

namespace app {

// The command-line progress commands, run instead of the game on the chosen data folder:
// --export FILE, --import FILE, --list-backups and --restore-backup N. Each prints what it did
// (or why it refused) and answers the program's exit code.
class ProgressCommands {
public:
    static int Run(const engine::LaunchOptions& options);
};

}  // namespace app
