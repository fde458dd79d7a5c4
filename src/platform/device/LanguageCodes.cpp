/*
 * Turns language tags and locale names into SystemLanguage values. FromTag has LanguageTag split
 * the text, searches kLanguages for the language part and, for Chinese alone, looks at script and
 * region too. FromLocale handles the names that stand for no particular language and leaves the
 * rest to FromTag.
 */
#include "platform/device/LanguageCodes.h"

#include <array>
#include <utility>

#include "platform/device/LanguageTag.h"

namespace engine {
namespace {

using L = SystemLanguage;

// Codes are lower case because Parse lowers the language before the comparison. The array size has
// to follow the number of entries: a size too large would compile and leave blank pairs at the
// end.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 48> kLanguages{{
    {"af", L::Afrikaans},  {"ar", L::Arabic},    {"eu", L::Basque},     {"be", L::Belarusian},
    {"bg", L::Bulgarian},  {"ca", L::Catalan},   {"cs", L::Czech},      {"da", L::Danish},
    {"nl", L::Dutch},      {"en", L::English},   {"et", L::Estonian},   {"fo", L::Faroese},
    {"fi", L::Finnish},    {"fr", L::French},    {"de", L::German},     {"el", L::Greek},
    {"he", L::Hebrew},     {"iw", L::Hebrew},    {"hu", L::Hungarian},  {"is", L::Icelandic},
    {"id", L::Indonesian}, {"in", L::Indonesian}, {"it", L::Italian},   {"ja", L::Japanese},
    {"ko", L::Korean},     {"lv", L::Latvian},   {"lt", L::Lithuanian}, {"no", L::Norwegian},
    {"nb", L::Norwegian},  {"nn", L::Norwegian}, {"pl", L::Polish},     {"pt", L::Portuguese},
    {"ro", L::Romanian},   {"ru", L::Russian},   {"sh", L::SerboCroatian}, {"sr", L::SerboCroatian},
    {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian}, {"sk", L::Slovak}, {"sl", L::Slovenian},
    {"es", L::Spanish},    {"sv", L::Swedish},   {"th", L::Thai},       {"tr", L::Turkish},
    {"uk", L::Ukrainian},  {"vi", L::Vietnamese}, {"hi", L::Hindi},     {"zh", L::Chinese}
}};

// The script is tested first, so zh-Hans-HK is simplified although HK alone means traditional. The
// comparisons rely on the letter case that Parse gives the parts.
SystemLanguage ChineseVariant(const LanguageTag& tag) {
    if (tag.script == "Hans") return L::ChineseSimplified;
    if (tag.script == "Hant") return L::ChineseTraditional;
    if (tag.region == "CN" || tag.region == "SG") return L::ChineseSimplified;
    if (tag.region == "TW" || tag.region == "HK" || tag.region == "MO") return L::ChineseTraditional;
    return L::Chinese;
}

}  // namespace

std::optional<SystemLanguage> LanguageCodes::FromTag(std::string_view text) {
    const auto tag = LanguageTag::Parse(text);
    if (!tag) return std::nullopt;
    for (const auto& [code, language] : kLanguages) {
        if (code != tag->language) continue;
        return language == L::Chinese ? ChineseVariant(*tag) : language;
    }
    return std::nullopt;
}

SystemLanguage LanguageCodes::FromLocale(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    // Cutting at the dot makes C.UTF-8 read as C; FromTag would refuse a one-letter language and
    // the result would be Unknown.
    if (name.empty() || name == "C" || name == "POSIX") return L::English;
    return FromTag(locale).value_or(L::Unknown);
}

}  // namespace engine
