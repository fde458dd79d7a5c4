#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "services/EventSinkMgr.h"

namespace services {

// The second general event sink, a component of the dress-up scene. Its events go to the event
// log under "social" with their text and amount; a Once event goes out only
// the first time on this installation.
class SocialEventSink : public engine::Component {
public:
    static constexpr const char* kSdk = "social";

    static inline engine::Ref<SocialEventSink> instance;

    void Awake() override { instance = this; }

    void SendEvent(const std::string& name, EventSinkKind kind, const std::string& text = {}, int amount = 0);
};

}  // namespace services
