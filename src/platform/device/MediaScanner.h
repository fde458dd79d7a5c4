#pragma once

#include <string>
#include <vector>

namespace engine {

// Makes new pictures show up in the device's gallery. Desktop galleries watch their folders
// themselves, so there is nothing to do here.
class MediaScanner {
public:
    static void ScanFile(const std::vector<std::string>& paths);
};

}  // namespace engine
