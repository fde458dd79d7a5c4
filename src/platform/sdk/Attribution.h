#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Stand-in for the install-attribution service: configuration is kept, events go to the event
// log. The developer key is never logged.
class Attribution {
public:
    static void SetDevKey(std::string_view key);
    // Switches the collection of device identifiers (IMEI and Android id) on or off.
    static void SetCollectDeviceIds(bool collect);
    static void SetAppId(std::string_view id);
    static void Init(std::string_view devKey);
    static bool IsInitialised();
    static bool CollectsDeviceIds();
    static void TrackEvent(std::string_view name, const std::map<std::string, std::string>& properties);
    static void Reset();
};

}  // namespace engine
