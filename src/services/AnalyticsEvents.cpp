/*
 * Takes event reports in four shapes and drops them, so callers can report without any setup.
 */
#include "services/AnalyticsEvents.h"

namespace services {

void AnalyticsEvents::Events(EventTypeId) {}

void AnalyticsEvents::Events(EventTypeId, const std::string&) {}

void AnalyticsEvents::Events(EventTypeId, const std::map<std::string, std::string>&) {}

void AnalyticsEvents::Events(EventTypeId, const std::map<std::string, std::string>&, int) {}

}  // namespace services
