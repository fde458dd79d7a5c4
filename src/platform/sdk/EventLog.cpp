#include "platform/sdk/EventLog.h"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>

#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"

namespace engine {
namespace {

struct LogState {
    std::vector<LoggedEvent> events;
    std::filesystem::path openPath;
    std::ofstream file;
};

LogState& State() {
    static LogState state;
    return state;
}

// A run killed mid-line leaves a torn last line; the next event starts on a line of its own.
bool EndsInsideALine(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    char last = '\n';
    in.get(last);
    return last != '\n';
}

// The file in the current data folder, reopened when the folder changed. A log that a symbolic
// link leads out of the folder is not written.
std::ofstream* File() {
    LogState& s = State();
    const auto path = DataFolder::Path() / EventLog::kFileName;
    if (s.file.is_open() && s.openPath == path) return &s.file;
    s.file.close();
    s.file.clear();
    s.openPath = path;
    if (!Files::Resolve(EventLog::kFileName)) {
        spdlog::warn("the event log {} leads outside the data folder; events are not written", path.string());
        return nullptr;
    }
    const bool torn = EndsInsideALine(path);
    s.file.open(path, std::ios::app | std::ios::binary);
    if (!s.file.is_open()) {
        spdlog::warn("cannot open the event log {}", path.string());
        return nullptr;
    }
    if (torn) s.file << '\n';
    return &s.file;
}

}  // namespace

nlohmann::json LoggedEvent::ToJson() const { return {{"sdk", sdk}, {"name", name}, {"props", props}}; }

void EventLog::Append(std::string_view sdk, std::string_view name, nlohmann::json props) {
    if (!props.is_object()) props = nlohmann::json::object();
    LoggedEvent event{std::string(sdk), std::string(name), std::move(props)};
    const std::string line = event.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    spdlog::debug("{} event {}", sdk, line);
    if (std::ofstream* file = File()) {
        *file << line << '\n';
        file->flush();
    }
    State().events.push_back(std::move(event));
}

const std::vector<LoggedEvent>& EventLog::Events() { return State().events; }

void EventLog::Clear() { State().events.clear(); }

void EventLog::Reset() {
    LogState& s = State();
    s.file.close();
    s.openPath.clear();
    s.events.clear();
}

}  // namespace engine
