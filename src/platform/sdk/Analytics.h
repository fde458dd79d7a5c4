#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/sdk/EventValue.h"

namespace engine {

class App;

// Stand-in for the analytics service: events and user properties go to the event log.
class Analytics {
public:
    enum AutoTrack : unsigned { AppStart = 1, AppEnd = 2, AppCrash = 4, AppInstall = 8 };

    // Joins the app so the automatic end event is sent when it shuts down.
    static void Install(App& app);
    // AppStart sends "app_start" now; AppEnd sends "app_end" when the app shuts down. Crash and
    // install tracking are accepted; this stand-in never sees either happen.
    static void EnableAutoTrack(unsigned flags);
    // Merges into the user's properties (kept in memory and logged).
    static void SetUserProperties(const EventProperties& properties);
    static const nlohmann::json& UserProperties();
    static void Track(std::string_view name);
    static void Track(std::string_view name, const EventProperties& properties);
    static void Reset();
};

}  // namespace engine
