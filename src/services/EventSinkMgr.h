#pragma once

#include <string>

namespace services {

enum class EventSinkKind { Once = 0, More = 1 };

// A general event sink the game reports to with the EventContent names; it records nothing.
class EventSinkMgr {
public:
    // Created on first use.
    static EventSinkMgr& Instance();

    void SendEvent(const std::string& name, EventSinkKind kind);
    void SendEvent(const std::string& name);
};

}  // namespace services
