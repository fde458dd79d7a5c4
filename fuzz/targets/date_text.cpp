// The date-time texts the cat house keeps in its preferences. A text either reads as a real
// moment or is refused; a moment that reads prints back to a text that reads as the same moment.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "cathouse/core/DateText.h"

namespace {

bool Same(const engine::LocalDateTime& a, const engine::LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second && a.dayOfWeek == b.dayOfWeek && a.dayOfYear == b.dayOfYear;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto moment = PUX_Cat::DateText::Parse(text);
    if (!moment) return 0;
    fuzzsupport::Require(moment->month >= 1 && moment->month <= 12 && moment->day >= 1 && moment->day <= 31 &&
                             moment->hour <= 23 && moment->minute <= 59 && moment->second <= 59,
                         "a moment that reads is a real one");
    const auto again = PUX_Cat::DateText::Parse(PUX_Cat::DateText::Format(*moment));
    fuzzsupport::Require(again && Same(*again, *moment), "a printed moment reads back the same");
    return 0;
}
