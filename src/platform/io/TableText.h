#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/Json.h"

namespace engine {

// The table text asset: a JSON array printed one element per line. The text is split at every
// line feed; the first and the last piece are skipped whatever they hold, and each piece between
// holds one JSON object, followed by anything (the separating comma, a carriage return) that is
// ignored. Blank pieces hold no record, and white space after a closing bracket is no piece.
class TableText {
public:
    // The pieces that hold records, in file order.
    static std::vector<std::string_view> Rows(std::string_view text);
    // The first JSON value of a row, ignoring what follows it; null when there is none.
    static std::optional<JsonNode> ParseRow(std::string_view row);

    // One record per row, in file order. False (logged with the line number) and an empty list
    // when a row does not hold a record of the type. `name` only labels the log line.
    template <class T>
    static bool Read(std::string_view text, std::vector<T>& out, std::string_view name = "table") {
        out.clear();
        int line = 1;
        for (std::string_view row : Rows(text)) {
            ++line;
            if (IsBlank(row)) continue;
            const auto node = ParseRow(row);
            T record{};
            if (!node || !Json::FromNode(*node, record)) {
                LogBadRow(name, line);
                out.clear();
                return false;
            }
            out.push_back(std::move(record));
        }
        return true;
    }

private:
    static bool IsBlank(std::string_view row);
    static void LogBadRow(std::string_view name, int line);
};

}  // namespace engine
