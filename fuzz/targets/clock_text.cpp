// The moment the command line's --fake-clock gives, in ISO 8601. A text either reads as a moment
// in the years the clock covers or is refused, and moving a clock from there never overflows.
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/core/WallClock.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const double advance = input.ConsumeFloatingPoint<double>();
    const std::string text = input.ConsumeRemainingBytesAsString();
    const auto parsed = engine::WallClock::ParseIso8601(text);
    if (!parsed) return 0;
    engine::FakeWallClock clock(parsed->moment, parsed->utcOffset, false);
    const engine::LocalDateTime local = engine::WallClock::ToLocal(clock.Now());
    fuzzsupport::Require(local.year >= 1969 && local.year <= 10000, "a moment that reads is in the clock's years");
    clock.Advance(std::chrono::duration<double>(advance));
    engine::WallClock::ToLocal(clock.Now());
    return 0;
}
