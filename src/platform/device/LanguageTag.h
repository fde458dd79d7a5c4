#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A language tag split into its parts. Reads both "zh-Hant-TW" and locale names such as
// "en_US.UTF-8" or "sr_RS@latin" (the encoding and modifier are dropped).
struct LanguageTag {
    std::string language;  // lower case: "zh"
    std::string script;    // title case: "Hant", or empty
    std::string region;    // upper case: "TW", or empty

    // Null when the text has no two- or three-letter language at its start.
    static std::optional<LanguageTag> Parse(std::string_view text);
};

}  // namespace engine
