/*
 * Logs at debug level how many paths it was given and touches no file.
 */
#include "platform/device/MediaScanner.h"

#include <spdlog/spdlog.h>

namespace engine {

void MediaScanner::ScanFile(const std::vector<std::string>& paths) {
    spdlog::debug("media scan of {} file(s) skipped on desktop", paths.size());
}

}  // namespace engine
