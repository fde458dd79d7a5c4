#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An event as an outside service would have received it.
struct LoggedEvent {
    std::string sdk;  // who received it: "analytics", "attribution", or one of the game's own sinks
    std::string name;
    nlohmann::json props = nlohmann::json::object();

    // {"sdk":...,"name":...,"props":{...}}
    nlohmann::json ToJson() const;
};

// Where the analytics and attribution stand-ins send their events: one JSON line per event
// appended to "events.jsonl" in the data folder (flushed per line, so a crash loses nothing),
// the debug log, and a list in memory since the program started.
class EventLog {
public:
    static constexpr const char* kFileName = "events.jsonl";

    static void Append(std::string_view sdk, std::string_view name, nlohmann::json props);
    static const std::vector<LoggedEvent>& Events();
    // Forgets the events in memory; the file keeps them.
    static void Clear();
    // Closes the file and forgets everything (tests switching data folders).
    static void Reset();
};

}  // namespace engine
