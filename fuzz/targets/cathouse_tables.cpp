// The cat-house table reader with every record type its tables hold. A damaged row is skipped,
// never fatal; every row it keeps writes back to a record that reads again unchanged.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "cathouse/core/PUX_TableReader.h"
#include "cathouse/core/TableRecords.h"

namespace {

template <class T>
void ReadTable(std::string_view text) {
    PUX_Cat::PUX_TableReader::Read<T>(
        text, "fuzz", [](T&& record) { fuzzsupport::RequireWritesBack(record, "a kept row reads back unchanged"); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLogs();
    return 0;
}

// The first byte picks the table; the rest is its text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    using namespace PUX_Cat;
    switch (data[0] % 10) {
        case 0: ReadTable<PUX_LVObject>(text); break;
        case 1: ReadTable<PUX_BallObject>(text); break;
        case 2: ReadTable<PUX_WeightObject>(text); break;
        case 3: ReadTable<PUX_Language>(text); break;
        case 4: ReadTable<PUX_Privilege>(text); break;
        case 5: ReadTable<PUX_SigninObject>(text); break;
        case 6: ReadTable<PUX_TurnObejct>(text); break;
        case 7: ReadTable<PUX_TimePropObj>(text); break;
        default: ReadTable<PUX_AchieveObject>(text); break;
    }
    return 0;
}
