/*
 * Appends named events to the event log with empty properties, after MaySend has checked Once
 * events against a mark in the preferences.
 */
#include "services/EventSinkMgr.h"

#include "platform/io/PlayerPrefs.h"
#include "platform/sdk/EventLog.h"
#include "services/BuildSettings.h"

namespace services {

EventSinkMgr& EventSinkMgr::Instance() {
    static EventSinkMgr instance;
    return instance;
}

void EventSinkMgr::SendEvent(const std::string& name, EventSinkKind kind) {
    if (!MaySend(kSdk, name, kind)) return;
    engine::EventLog::Append(kSdk, name, nlohmann::json::object());
}

void EventSinkMgr::SendEvent(const std::string& name) { SendEvent(name, EventSinkKind::More); }

bool EventSinkMgr::MaySend(const char* sink, const std::string& name, EventSinkKind kind) {
    if (kind == EventSinkKind::More) return true;
    // The sink is part of the key, so the same name can go out once under "sink" and once under
    // "social".
    const std::string mark = std::string(BuildSettings::EventSinkOncePrefix) + sink + "_" + name;
    if (engine::PlayerPrefs::GetInt(mark, 0) == 1) return false;
    // Asking uses up the one chance: the mark is set before the caller appends anything.
    engine::PlayerPrefs::SetInt(mark, 1);
    return true;
}

}  // namespace services
