#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/device/Reachability.h"
#include "platform/device/SystemLanguage.h"

namespace engine {

struct LaunchOptions;

// What the game asks of the device: language, model, screen, network, its own identity, and
// opening web pages.
class Device {
public:
    // Takes the language from --language or else from `systemLocale`. The dpi is --dpi, else what
    // the window measured, else 96 without a window: call it after the window has opened.
    static void Configure(const LaunchOptions& options, std::string_view systemLocale);
    static void Reset();

    static engine::SystemLanguage SystemLanguage();
    static int SystemLanguageCode() { return static_cast<int>(SystemLanguage()); }
    // The locale the language and the country were read from.
    static const std::string& Locale();
    // The region of the locale ("US" from en_US); empty when it has none.
    static std::string Country();
    // "Linux x86_64" and the like.
    static std::string DeviceModel();

    static int ScreenWidth();
    static int ScreenHeight();
    static float Dpi();
    // The whole screen on desktop.
    static Rect SafeArea();

    static NetworkReachability InternetReachability() { return Reachability::Current(); }
    static std::string_view ApplicationIdentifier();
    static std::string_view Version();

    // Opens an http, https or mailto address in the desktop's browser or mail program. False
    // (logged) for any other address or when nothing can open it.
    static bool OpenUrl(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
};

}  // namespace engine
