/*
 * Answers the game's questions about the machine from a locale and language kept in one static
 * DeviceState, from the fields of Screen and BuildSettings, and from uname. Configure fills the
 * state and may set Screen::dpi; before it runs, or after Reset, the language reads as English and
 * the locale is empty. OpenUrl passes an address to DesktopOpener only after IsOpenableUrl accepts
 * it.
 */
#include "platform/device/Device.h"

#include <spdlog/spdlog.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/device/BuildSettings.h"
#include "platform/device/DesktopOpener.h"
#include "platform/device/LanguageCodes.h"
#include "platform/device/LanguageTag.h"
#include "platform/device/LaunchOptions.h"
#include "platform/render/Screen.h"

namespace engine {
namespace {

constexpr float kHeadlessDpi = 96;
constexpr std::string_view kOpenableSchemes[] = {"http://", "https://", "mailto:"};

struct DeviceState {
    engine::SystemLanguage language = SystemLanguage::English;
    std::string locale;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // std::equal reads as many characters of text as prefix has, so a shorter text must be turned
    // away first.
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

void Device::Configure(const LaunchOptions& options, std::string_view systemLocale) {
    State().locale = std::string(systemLocale);
    // --language replaces only the language; the locale is kept as given, so --language ja under
    // en_US gives Japanese with the country US.
    State().language = options.language.value_or(LanguageCodes::FromLocale(systemLocale));
    // With neither --dpi nor --headless, Screen::dpi keeps the value it already has.
    if (options.dpi) Screen::dpi = *options.dpi;
    else if (options.headless) Screen::dpi = kHeadlessDpi;
}

void Device::Reset() { State() = DeviceState{}; }

SystemLanguage Device::SystemLanguage() { return State().language; }

const std::string& Device::Locale() { return State().locale; }

std::string Device::Country() {
    const auto tag = LanguageTag::Parse(State().locale);
    // The region may also be a three-digit area code: es_419 parses to the region 419, which gives
    // an empty string here.
    if (!tag || tag->region.size() != 2) return {};
    return tag->region;
}

std::string Device::DeviceModel() {
    utsname name{};
    if (uname(&name) != 0) return "Desktop";
    return std::string(name.sysname) + " " + name.machine;
}

int Device::ScreenWidth() { return Screen::width; }

int Device::ScreenHeight() { return Screen::height; }

float Device::Dpi() { return Screen::dpi; }

Rect Device::SafeArea() { return Screen::safeArea; }

std::string_view Device::ApplicationIdentifier() { return BuildSettings::applicationIdentifier; }

std::string_view Device::Version() { return BuildSettings::version; }

bool Device::IsOpenableUrl(std::string_view url) {
    const bool schemeOk = std::any_of(std::begin(kOpenableSchemes), std::end(kOpenableSchemes), [&](std::string_view scheme) {
        return url.size() > scheme.size() && StartsWithNoCase(url, scheme);
    });
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F || u == ' ';
    });
    return schemeOk && clean;
}

bool Device::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        spdlog::warn("refused to open the address '{}'", url);
        return false;
    }
    return DesktopOpener::Open(url);
}

}  // namespace engine
