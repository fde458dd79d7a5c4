// The network-time service's answer. A body either reads as a moment within the clock's years or
// is refused; white space around the number changes nothing; the moment printed back in whole
// milliseconds reads as that moment.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "dressup/economy/NetworkTimeBody.h"

using dressup::NetworkTimeBody;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto moment = NetworkTimeBody::Parse(body);
    if (body.size() > 2) {
        const std::string padded = std::string(body.substr(0, 2)) + " \t" + std::string(body.substr(2)) + "\r\n";
        fuzzsupport::Require(NetworkTimeBody::Parse(padded) == moment, "white space around the number changes nothing");
    }
    if (!moment) return 0;
    fuzzsupport::Require(engine::WallClock::InRange(*moment), "a moment that reads lies in the clock's years");
    const auto whole = std::chrono::floor<std::chrono::milliseconds>(moment->time_since_epoch());
    const auto again = NetworkTimeBody::Parse("xx" + std::to_string(whole.count()));
    fuzzsupport::Require(again && *again == engine::WallTime{whole}, "a printed moment reads back the same");
    return 0;
}
