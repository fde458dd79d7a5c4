// The JSON record mapper over the lists the save files hold (owned items, owned suits, looks,
// rooms; the suit table and the default room are whole lists too). A list that reads must hold
// only records and write back to a text that reads again to the same text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "dressup/data/RecordsJson.h"
#include "platform/io/Json.h"

namespace {

template <class T>
void ReadList(std::string_view text) {
    std::vector<std::shared_ptr<T>> list;
    if (!engine::Json::Read(text, list)) {
        fuzzsupport::Require(list.empty(), "a refused list is left empty");
        return;
    }
    for (const auto& record : list) fuzzsupport::Require(record != nullptr, "a list holds only records");
    const auto again = fuzzsupport::RequireWritesBack(list, "a list reads back unchanged");
    fuzzsupport::Require(again.size() == list.size(), "a written list keeps its length");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLogs();
    return 0;
}

// The first byte picks the record type; the rest is the file's text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: ReadList<dressup::BodyJsonObject>(text); break;
        case 1: ReadList<dressup::RoomJsonObject>(text); break;
        default: ReadList<dressup::TaoJsonObject>(text); break;
    }
    return 0;
}
