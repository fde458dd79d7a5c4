#pragma once

#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace services {

// Reports retention days, play-time levels and the imputed value of watched adverts to the
// attribution service. Lives in the dress-up scene, so play time counts only there.
class AttributionEvents : public engine::Component {
public:
    using Properties = std::map<std::string, std::string>;

    static inline engine::Ref<AttributionEvents> instance;

    // Play minutes counted so far in this process; 0 until the first tick reads the store.
    int totalMins = 0;

    void Awake() override { instance = this; }
    // Starts the service; 5 s later checks retention and starts the minute timer.
    void Start() override;

    // Tracks the event; unless repeatable, only the first time ever.
    static void SendEvent(const std::string& name, const Properties& properties, bool repeatable);
    // A rewarded video of the dress-up game paid out.
    static void WatchRewardAdsFinish();
    // An interstitial chance found the cool-down over.
    static void WatchIntersAdsFinish();

    // Sends the day-N retention event of this launch, if any.
    static void CheckRetention();
    // One more minute of play: stores it and sends the level reached, if any.
    void CountPlayMinute();

private:
    static void CheckNewUser(int count);
    static int AddToCounter(const char* key);
    static std::string ImputedValue(int count);

    bool minutesRead_ = false;
};

}  // namespace services
