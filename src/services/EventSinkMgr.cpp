#include "services/EventSinkMgr.h"

namespace services {

EventSinkMgr& EventSinkMgr::Instance() {
    static EventSinkMgr instance;
    return instance;
}

void EventSinkMgr::SendEvent(const std::string&, EventSinkKind) {}

void EventSinkMgr::SendEvent(const std::string&) {}

}  // namespace services
