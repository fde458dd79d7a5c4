#pragma once

#include <optional>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// Whether the machine has a network to reach the internet through. The check only asks the
// kernel for its interfaces, so it never waits on the network.
class Reachability {
public:
    // Reachable via the local network when an interface other than loopback is up and has an address.
    static NetworkReachability Current();
    // Tests and offline play set an answer; null goes back to asking the kernel.
    static void SetOverride(std::optional<NetworkReachability> value);
};

}  // namespace engine
