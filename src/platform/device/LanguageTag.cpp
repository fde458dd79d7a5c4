/*
 * Splits a tag or locale name at hyphens and underscores and sorts the pieces into language,
 * script and region by their length and characters alone, without looking them up in a list.
 * Letter case is made uniform, so zh_hant_tw gives zh, Hant and TW and callers can compare the
 * parts directly.
 */
#include "platform/device/LanguageTag.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {
namespace {

bool AllOf(std::string_view text, int (*test)(int)) {
    // An empty text fails, although all_of alone would accept it.
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The parts are views into text and must not outlive it. The loop runs one step past the end to
// store the last part, so an empty text gives one empty part and en--US gives three.
std::vector<std::string_view> SplitSubtags(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '-' && text[i] != '_') continue;
        parts.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

}  // namespace

std::optional<LanguageTag> LanguageTag::Parse(std::string_view text) {
    text = text.substr(0, text.find_first_of(".@"));
    const auto parts = SplitSubtags(text);
    if (parts.empty() || parts[0].size() < 2 || parts[0].size() > 3 || !AllOf(parts[0], std::isalpha))
        return std::nullopt;
    LanguageTag tag;
    tag.language = Lower(parts[0]);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        // A doubled or trailing separator makes the whole tag malformed.
        if (part.empty()) return std::nullopt;
        // A script counts only before a region, and the first of each wins. Subtags that fit
        // neither, such as 1996 in de-CH-1996, are skipped without failing the parse.
        if (tag.script.empty() && tag.region.empty() && part.size() == 4 && AllOf(part, std::isalpha)) {
            tag.script = Lower(part);
            tag.script[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(tag.script[0])));
        } else if (tag.region.empty() && ((part.size() == 2 && AllOf(part, std::isalpha)) ||
                                          (part.size() == 3 && AllOf(part, std::isdigit)))) {
            tag.region = Upper(part);
        }
    }
    return tag;
}

}  // namespace engine
