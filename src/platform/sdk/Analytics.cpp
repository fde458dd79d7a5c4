/*
 * Turns analytics calls into event log entries and keeps the tracking flags and user properties in
 * one static state. The shutdown handler added by Install reads the flags only when it runs, so
 * AppEnd may be switched on after Install. Reset clears the flags as well, after which AppStart
 * sends its event again.
 */
#include "platform/sdk/Analytics.h"

#include <spdlog/spdlog.h>

#include "platform/core/App.h"
#include "platform/sdk/EventLog.h"

namespace engine {
namespace {

constexpr const char* kSdk = "analytics";

struct AnalyticsState {
    unsigned autoTrack = 0;
    nlohmann::json userProperties = nlohmann::json::object();
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

nlohmann::json ToJson(const EventProperties& properties) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : properties) out[key] = value.ToJson();
    return out;
}

}  // namespace

void Analytics::Install(App& app) {
    app.AddPhaseHandler(App::Phase::Shutdown, [] {
        if ((State().autoTrack & AppEnd) != 0) Track("app_end");
    });
}

void Analytics::EnableAutoTrack(unsigned flags) {
    // The start is tracked once per run, however often the tracking is switched on.
    const bool startNew = (flags & AppStart) != 0 && (State().autoTrack & AppStart) == 0;
    // Flags only accumulate: AppStart (1) followed by AppEnd (2) leaves 3, and passing 0 switches
    // nothing off.
    State().autoTrack |= flags;
    if (startNew) Track("app_start");
}

void Analytics::SetUserProperties(const EventProperties& properties) {
    // A key that is already present takes the new value; keys not named in this call stay.
    State().userProperties.update(ToJson(properties));
    spdlog::debug("analytics user properties {}", State().userProperties.dump());
}

const nlohmann::json& Analytics::UserProperties() { return State().userProperties; }

void Analytics::Track(std::string_view name) { EventLog::Append(kSdk, name, nlohmann::json::object()); }

void Analytics::Track(std::string_view name, const EventProperties& properties) {
    EventLog::Append(kSdk, name, ToJson(properties));
}

void Analytics::Reset() { State() = AnalyticsState{}; }

}  // namespace engine
