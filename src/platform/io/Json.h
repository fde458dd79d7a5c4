#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/io/JsonRecord.h"
#include "platform/io/JsonValue.h"

namespace engine {

// The JSON object mapper. Records (types listed with ENGINE_JSON_RECORD) are filled by member
// name; lists are std::vector, of values or of std::shared_ptr to records. Enumerations are
// written and read as their numbers, floats as their shortest decimal text.
class Json {
public:
    // The one JSON value of `text`, or null (logged) when it is not valid JSON.
    static std::optional<JsonNode> Parse(std::string_view text);

    // Fills `out` from a JSON text. False (logged) with `out` reset to empty on a text that is
    // not JSON or does not fit the type.
    template <class T>
    static bool Read(std::string_view text, T& out) {
        const auto node = Parse(text);
        if (node) return FromNode(*node, out);
        out = T{};
        return false;
    }

    // Fills `out` from a parsed value; false (logged) with `out` reset to empty when it does not fit.
    template <class T>
    static bool FromNode(const JsonNode& node, T& out) {
        std::string error;
        if (json_detail::ReadValue(node, out, error)) return true;
        LogMismatch(error);
        out = T{};
        return false;
    }

    template <class T>
    static JsonNode ToNode(const T& value) {
        return json_detail::WriteValue(value);
    }

    // Compact JSON text with record members in declaration order.
    template <class T>
    static std::string Write(const T& value) {
        return Dump(ToNode(value));
    }

    // Compact text; text that is not valid UTF-8 is written with replacement characters.
    static std::string Dump(const JsonNode& node);

private:
    static void LogMismatch(const std::string& error);
};

}  // namespace engine
