#include "platform/io/TableText.h"

#include <spdlog/spdlog.h>

#include <sstream>

namespace engine {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

// An editor's line feed after the closing bracket would make the bracket a row; white space
// there is not a piece of the table.
std::string_view WithoutSpaceAfterClosingBracket(std::string_view text) {
    const auto last = text.find_last_not_of(kWhiteSpace);
    if (last == std::string_view::npos || text[last] != ']') return text;
    return text.substr(0, last + 1);
}

}  // namespace

std::vector<std::string_view> TableText::Rows(std::string_view text) {
    text = WithoutSpaceAfterClosingBracket(text);
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const auto feed = text.find('\n', start);
        pieces.push_back(text.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start));
        if (feed == std::string_view::npos) break;
        start = feed + 1;
    }
    if (pieces.size() <= 2) return {};
    return {pieces.begin() + 1, pieces.end() - 1};
}

std::optional<JsonNode> TableText::ParseRow(std::string_view row) {
    // A stream read takes one value and leaves the rest of the line alone.
    std::istringstream in{std::string(row)};
    JsonNode node;
    try {
        in >> node;
    } catch (const JsonNode::exception&) {
        return std::nullopt;
    }
    return node;
}

bool TableText::IsBlank(std::string_view row) {
    return row.find_first_not_of(" \t\r") == std::string_view::npos;
}

void TableText::LogBadRow(std::string_view name, int line) {
    spdlog::error("{} line {} does not hold a record", name, line);
}

}  // namespace engine
