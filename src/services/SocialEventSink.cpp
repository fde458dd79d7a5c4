/*
 * Appends events with their properties to the event log unless MaySend refuses them.
 */
#include "services/SocialEventSink.h"

#include "platform/sdk/EventLog.h"

namespace services {

void SocialEventSink::SendEvent(const std::string& name, EventSinkKind kind, const std::string& text, int amount) {
    if (!EventSinkMgr::MaySend(kSdk, name, kind)) return;
    nlohmann::json props = {{"amount", amount}};
    // An empty text leaves its key out, while the amount is written even at 0.
    if (!text.empty()) props["text"] = text;
    engine::EventLog::Append(kSdk, name, std::move(props));
}

}  // namespace services
