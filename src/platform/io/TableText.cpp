#include "platform/io/TableText.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <sstream>

namespace engine {

std::vector<std::string_view> TableText::Rows(std::string_view text) {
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

void TableText::LogBadRow(std::string_view name, int line, std::string_view text) {
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    const bool closingLine = line == lines - 1 && text.ends_with('\n');
    spdlog::error("{} line {} does not hold a record{}", name, line,
                  closingLine ? " (the text ends with a line feed, so its closing line is read as a row)" : "");
}

}  // namespace engine
