/*
 * Decides from the kernel's interface list whether a network is there, unless SetOverride has
 * stored an answer. The kernel check tells only a local network from none; the carrier value can
 * come back only through the override.
 */
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/device/Reachability.h"

namespace engine {
namespace {

std::optional<NetworkReachability>& Override() {
    static std::optional<NetworkReachability> value;
    return value;
}

bool IsUsable(const ifaddrs& entry) {
    // getifaddrs may list an interface without an address, with a null pointer here.
    if (entry.ifa_addr == nullptr) return false;
    const int family = entry.ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) return false;
    const unsigned flags = entry.ifa_flags;
    return (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
}

}  // namespace

NetworkReachability Reachability::Current() {
    if (Override()) return *Override();
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool usable = false;
    for (const ifaddrs* entry = list; entry != nullptr && !usable; entry = entry->ifa_next) usable = IsUsable(*entry);
    // The list belongs to this call; usable is a plain bool and keeps nothing of it.
    freeifaddrs(list);
    return usable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Reachability::SetOverride(std::optional<NetworkReachability> value) { Override() = value; }

}  // namespace engine
