#pragma once

#include <functional>
#include <string>

namespace PUX_Cat {

// Where short player-facing messages of the cat house go: the scene's front canvas, or the
// device toast before it exists. A sink set by a test hears every message instead.
class PUX_Tips {
public:
    static void Show(const std::string& text);
    // Null gives the messages back to the screen.
    static void SetSink(std::function<void(const std::string&)> sink);
    // Hands the text to the sink when one is set.
    static bool Observed(const std::string& text);
};

}  // namespace PUX_Cat
