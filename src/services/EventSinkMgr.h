#pragma once

#include <string>

namespace services {

enum class EventSinkKind { Once = 0, More = 1 };

// The general event sink the dress-up game reports its EventContent names to. Events go to the
// event log under "sink"; a Once event goes out only the first time on this installation.
class EventSinkMgr {
public:
    static constexpr const char* kSdk = "sink";

    // Created on first use.
    static EventSinkMgr& Instance();

    void SendEvent(const std::string& name, EventSinkKind kind);
    // Sent every time.
    void SendEvent(const std::string& name);

    // True the first time `name` asks `sink` on this installation (the mark is kept in the
    // preferences); a More event always passes.
    static bool MaySend(const char* sink, const std::string& name, EventSinkKind kind);
};

}  // namespace services
