#pragma once

#include <functional>
#include <string_view>

#include <spdlog/spdlog.h>

#include "platform/io/Json.h"
#include "platform/io/TableText.h"

namespace PUX_Cat {

// Reads a cat-house table text row by row. A row that does not hold a record of the type is
// logged with the table and line and skipped, so a damaged table still gives what did read.
class PUX_TableReader {
public:
    // Calls `add` with each record in file order; answers how many rows were skipped.
    template <class T>
    static int Read(std::string_view text, std::string_view table, const std::function<void(T&&)>& add) {
        int line = 1;
        int skipped = 0;
        for (std::string_view row : engine::TableText::Rows(text)) {
            ++line;
            if (row.find_first_not_of(" \t\r,") == std::string_view::npos) continue;
            const auto node = engine::TableText::ParseRow(row);
            T record{};
            if (!node || !engine::Json::FromNode(*node, record)) {
                spdlog::error("table {} line {}: not a record; skipped", table, line);
                ++skipped;
                continue;
            }
            add(std::move(record));
        }
        return skipped;
    }
};

}  // namespace PUX_Cat
