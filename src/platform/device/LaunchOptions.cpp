/*
 * Turns the words of the command line into a LaunchOptions value or a single error text. Parse
 * splits each option at '=', asks FlagField whether it is a plain switch, and otherwise lets a
 * reader from ValueOptions check and store the value. CheckCombination runs once all words are
 * read, so the order of options does not matter to its rules. The first error ends the parse, and
 * the partly filled options are dropped with it.
 */
#include "platform/device/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "platform/device/LanguageCodes.h"

namespace engine {
namespace {

constexpr int kMaxScreenSide = 16384;

// The whole text has to be a number: 12px fails, as do an empty text, a leading plus sign and a
// number too large for the type. A failed call may still have changed out, since 12px stores 12
// before the end is checked.
template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first x, so 540x960 gives 540 and 960, while 1x2x3 fails because 2x3 is not a
// number. Width and height may be written even when the answer is false; Parse then drops the
// options that hold them.
bool ParseScreen(std::string_view text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    if (!ParseNumber(text.substr(0, x), width) || !ParseNumber(text.substr(x + 1), height)) return false;
    return width > 0 && height > 0 && width <= kMaxScreenSide && height <= kMaxScreenSide;
}

using ValueReader = std::function<std::string(LaunchOptions&, std::string_view)>;

// Each reader stores its value and answers an error text, empty when the value is good.
const std::map<std::string_view, ValueReader>& ValueOptions() {
    // Built on the first call and shared after that. A lambda without a stated return type must
    // return the same type everywhere, so plain literals are wrapped in std::string where another
    // return gives a std::string.
    static const std::map<std::string_view, ValueReader> readers{
        {"--data-dir", [](LaunchOptions& o, std::string_view v) {
             // An empty folder name would put the player's progress in the working directory.
             if (v.empty()) return std::string("--data-dir wants a folder name");
             o.dataDir = std::filesystem::path(std::string(v));
             return std::string();
         }},
        {"--resources", [](LaunchOptions& o, std::string_view v) {
             // Each use adds a folder; for the other value options a repeated use replaces the
             // earlier value.
             o.resources.emplace_back(std::string(v));
             return std::string();
         }},
        {"--language", [](LaunchOptions& o, std::string_view v) {
             // Uses FromTag and not FromLocale, so a name such as C is an error here instead of
             // reading as English.
             o.language = LanguageCodes::FromTag(v);
             return o.language ? std::string() : "unknown language tag '" + std::string(v) + "'";
         }},
        {"--screen", [](LaunchOptions& o, std::string_view v) {
             if (ParseScreen(v, o.screenWidth, o.screenHeight)) return std::string();
             return "--screen wants WIDTHxHEIGHT in pixels, got '" + std::string(v) + "'";
         }},
        {"--dpi", [](LaunchOptions& o, std::string_view v) {
             float dpi = 0;
             // from_chars also reads inf and nan as numbers, hence the test for a finite value.
             if (ParseNumber(v, dpi) && std::isfinite(dpi) && dpi > 0 && dpi <= 10000) {
                 o.dpi = dpi;
                 return std::string();
             }
             return "--dpi wants a positive number, got '" + std::string(v) + "'";
         }},
        {"--ads", [](LaunchOptions& o, std::string_view v) {
             if (v == "always") o.ads = AdsMode::Always;
             else if (v == "never") o.ads = AdsMode::Never;
             else if (v == "flaky") o.ads = AdsMode::Flaky;
             else return "--ads wants always, never or flaky, got '" + std::string(v) + "'";
             return std::string();
         }},
        {"--fake-clock", [](LaunchOptions& o, std::string_view v) {
             o.fakeClock = WallClock::ParseIso8601(v);
             return o.fakeClock ? std::string()
                                : "--fake-clock wants a date-time in the years 1970 to 9999 like 2026-03-01T08:30:00, got '" +
                                      std::string(v) + "'";
         }},
        {"--frames", [](LaunchOptions& o, std::string_view v) {
             // Zero frames is a valid request and differs from no --frames at all, which leaves
             // the field null.
             int frames = -1;
             if (ParseNumber(v, frames) && frames >= 0) {
                 o.frames = frames;
                 return std::string();
             }
             return "--frames wants a whole number of frames, got '" + std::string(v) + "'";
         }},
        {"--screenshot", [](LaunchOptions& o, std::string_view v) {
             if (v.empty()) return std::string("--screenshot wants a file name");
             o.screenshot = std::filesystem::path(std::string(v));
             return std::string();
         }},
        {"--screenshot-dir", [](LaunchOptions& o, std::string_view v) {
             if (v.empty()) return std::string("--screenshot-dir wants a folder name");
             o.screenshotDir = std::filesystem::path(std::string(v));
             return std::string();
         }},
        {"--export", [](LaunchOptions& o, std::string_view v) {
             if (v.empty()) return std::string("--export wants a file name");
             o.exportFile = std::filesystem::path(std::string(v));
             return std::string();
         }},
        {"--import", [](LaunchOptions& o, std::string_view v) {
             if (v.empty()) return std::string("--import wants a file name");
             o.importFile = std::filesystem::path(std::string(v));
             return std::string();
         }},
        {"--restore-backup", [](LaunchOptions& o, std::string_view v) {
             int number = 0;
             if (ParseNumber(v, number) && number >= 1) {
                 o.restoreBackup = number;
                 return std::string();
             }
             return "--restore-backup wants a backup number from --list-backups (1 is the newest), got '" +
                    std::string(v) + "'";
         }},
        {"--keep-backups", [](LaunchOptions& o, std::string_view v) {
             if (ParseNumber(v, o.keepBackups) && o.keepBackups >= 0 && o.keepBackups <= 1000) return std::string();
             return "--keep-backups wants a number from 0 to 1000, got '" + std::string(v) + "'";
         }},
    };
    return readers;
}

// Points into options, so the pointer is good only while that object lives. Null means the name is
// not a switch, and Parse goes on to the value options.
bool* FlagField(LaunchOptions& options, std::string_view name) {
    if (name == "--headless") return &options.headless;
    if (name == "--automation") return &options.automation;
    if (name == "--test-panel") return &options.testPanel;
    if (name == "--list-backups") return &options.listBackups;
    if (name == "--help" || name == "-h") return &options.help;
    return nullptr;
}

std::string CheckCombination(const LaunchOptions& o) {
    // Optionals are tested for being set, not for their value, so --screenshot a.png --frames 0
    // passes.
    if (o.screenshot && !o.frames) return "--screenshot needs --frames N";
    if (o.automation && (o.frames || o.screenshot)) return "--frames and --screenshot do not go with --automation";
    if (o.screenshotDir && !o.automation) return "--screenshot-dir is for --automation";
    // --export a --import b counts 2 and is refused. --data-dir and --keep-backups are not tested
    // here, so they may go with a command.
    const int commands = (o.exportFile ? 1 : 0) + (o.importFile ? 1 : 0) + (o.listBackups ? 1 : 0) + (o.restoreBackup ? 1 : 0);
    if (commands > 1) return "--export, --import, --list-backups and --restore-backup go one at a time";
    if (commands == 1 && (o.automation || o.frames || o.screenshot))
        return "--export, --import, --list-backups and --restore-backup do not start the game";
    return {};
}

}  // namespace

LaunchOptions::Result LaunchOptions::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 to skip the program name; with no further words the result is the defaults.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

LaunchOptions::Result LaunchOptions::Parse(const std::vector<std::string>& args) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Only the first '=' divides name and value, so --data-dir=a=b gives the folder a=b.
        // Without one, find returns npos and substr keeps the whole word as the name.
        const auto equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        if (bool* flag = FlagField(options, name)) {
            if (equals != std::string_view::npos) return {std::nullopt, std::string(name) + " takes no value"};
            *flag = true;
            continue;
        }
        const auto reader = ValueOptions().find(name);
        if (reader == ValueOptions().end()) return {std::nullopt, "unknown option '" + std::string(arg) + "'"};
        std::string_view value;
        // --data-dir= passes an empty value to the reader, which decides about it. The next word
        // is taken as it stands, even when it begins with dashes, and the index moves on so that
        // it is not read again as an option.
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return {std::nullopt, std::string(name) + " needs a value"};
        }
        if (std::string error = reader->second(options, value); !error.empty()) return {std::nullopt, error};
    }
    if (std::string error = CheckCombination(options); !error.empty()) return {std::nullopt, error};
    return {options, {}};
}

std::string_view LaunchOptions::Usage() {
    // Not built from the option tables, so a new option has to be added here by hand.
    return "usage: dresscat [--headless] [--data-dir DIR] [--resources DIR] [--language TAG] [--screen WxH]\n"
           "                [--dpi N] [--ads always|never|flaky] [--fake-clock ISO8601] [--automation]\n"
           "                [--screenshot FILE --frames N] [--screenshot-dir DIR] [--keep-backups N]\n"
           "                [--test-panel]\n"
           "       dresscat [--data-dir DIR] --export FILE | --import FILE | --list-backups | --restore-backup N\n";
}

}  // namespace engine
