/*
 * Wraps the JSON library so that text it cannot parse gives a log line and null instead of an
 * exception.
 */
#include "platform/io/Json.h"

#include <spdlog/spdlog.h>

namespace engine {

std::optional<JsonNode> Json::Parse(std::string_view text) {
    // The last argument turns exceptions off; a failed parse then yields a discarded value.
    auto node = JsonNode::parse(text.begin(), text.end(), nullptr, false);
    if (node.is_discarded()) {
        spdlog::error("not a valid JSON text ({} bytes)", text.size());
        return std::nullopt;
    }
    return node;
}

std::string Json::Dump(const JsonNode& node) { return node.dump(-1, ' ', false, JsonNode::error_handler_t::replace); }

void Json::LogMismatch(const std::string& error) { spdlog::error("JSON does not fit its record: {}", error); }

}  // namespace engine
