#pragma once

#include <functional>
#include <string>

namespace PUX_Cat {

// Where short player-facing messages of the cat house go. The front canvas of the scene takes
// them over when it is built; until then (and in tests without it) the device toast shows them.
class PUX_Tips {
public:
    static void Show(const std::string& text);
    // Null gives the device toast back.
    static void SetSink(std::function<void(const std::string&)> sink);
};

}  // namespace PUX_Cat
