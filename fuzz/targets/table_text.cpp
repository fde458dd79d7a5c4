// The table-text reader with every record type the game reads from tables: the wardrobe, room,
// palette and sticker-font catalogues and the language tables. A table that reads must write back
// to records that read again unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "app/loading/LeaguageJsonObject.h"
#include "dressup/data/RecordsJson.h"
#include "platform/io/TableText.h"

namespace {

template <class T>
void ReadTable(std::string_view text) {
    std::vector<T> rows;
    if (!engine::TableText::Read(text, rows)) {
        fuzzsupport::Require(rows.empty(), "a refused table leaves no rows");
        return;
    }
    for (const T& row : rows) fuzzsupport::RequireWritesBack(row, "a row reads back unchanged");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLogs();
    return 0;
}

// The first byte picks the record type; the rest is the table text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
        case 0: ReadTable<dressup::BodyJsonObject>(text); break;
        case 1: ReadTable<dressup::RoomJsonObject>(text); break;
        case 2: ReadTable<dressup::ColorJsonObject>(text); break;
        case 3: ReadTable<dressup::FontJsonObejct>(text); break;
        default: ReadTable<app::LeaguageJsonObject>(text); break;
    }
    return 0;
}
