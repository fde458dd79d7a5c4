#pragma once

#include <optional>
#include <string_view>

#include "platform/device/SystemLanguage.h"

namespace engine {

// Maps language tags and locale names to system-language codes.
//
//   zh                      -> Chinese (6)
//   zh-Hans, zh-CN, zh-SG   -> ChineseSimplified (40)
//   zh-Hant, zh-TW, zh-HK,
//   zh-MO                   -> ChineseTraditional (41)   (a script subtag wins over a region)
//   en -> 10, ja -> 22, fr -> 14, de -> 15, ko -> 23, and every other ISO 639-1 language the
//   numbering has to its own code (he/iw -> Hebrew, id/in -> Indonesian, no/nb/nn -> Norwegian,
//   sh/sr/hr/bs -> SerboCroatian).
class LanguageCodes {
public:
    // Null for a malformed tag or a language the numbering does not have.
    static std::optional<SystemLanguage> FromTag(std::string_view tag);
    // A locale name from the environment ("en_US.UTF-8"). The C and POSIX locales (and an empty
    // one) read as English; anything unmapped reads as Unknown.
    static SystemLanguage FromLocale(std::string_view locale);
};

}  // namespace engine
