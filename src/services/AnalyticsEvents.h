#pragma once

#include <map>
#include <string>

#include "services/EventTypeId.h"

namespace services {

// The cat-house funnel sink. The game reports to it at many places; it records nothing.
class AnalyticsEvents {
public:
    static void Events(EventTypeId id);
    static void Events(EventTypeId id, const std::string& value);
    static void Events(EventTypeId id, const std::map<std::string, std::string>& properties);
    static void Events(EventTypeId id, const std::map<std::string, std::string>& properties, int amount);
};

}  // namespace services
