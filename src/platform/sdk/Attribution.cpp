/*
 * Keeps the attribution settings in one static state and writes events to the event log under
 * "attribution". The setters may run before or after Init, but Init logs the app id and device id
 * choice as they stand at that moment.
 */
#include "platform/sdk/Attribution.h"

#include <spdlog/spdlog.h>

#include "platform/sdk/EventLog.h"

namespace engine {
namespace {

struct AttributionState {
    std::string devKey;
    std::string appId;
    bool collectDeviceIds = true;
    bool initialised = false;
};

AttributionState& State() {
    static AttributionState state;
    return state;
}

}  // namespace

void Attribution::SetDevKey(std::string_view key) { State().devKey = std::string(key); }

void Attribution::SetCollectDeviceIds(bool collect) { State().collectDeviceIds = collect; }

void Attribution::SetAppId(std::string_view id) { State().appId = std::string(id); }

void Attribution::Init(std::string_view devKey) {
    // Replaces a key set earlier through SetDevKey, even when the new one is empty.
    State().devKey = std::string(devKey);
    State().initialised = true;
    spdlog::debug("attribution started for {} (device ids {})", State().appId,
                  State().collectDeviceIds ? "collected" : "not collected");
}

bool Attribution::IsInitialised() { return State().initialised; }

bool Attribution::CollectsDeviceIds() { return State().collectDeviceIds; }

void Attribution::TrackEvent(std::string_view name, const std::map<std::string, std::string>& properties) {
    // An early event only draws a warning and is still logged below.
    if (!State().initialised) spdlog::warn("attribution event {} sent before the service started", name);
    EventLog::Append("attribution", name, nlohmann::json(properties));
}

// Puts device id collection back on and marks the service as not started.
void Attribution::Reset() { State() = AttributionState{}; }

}  // namespace engine
