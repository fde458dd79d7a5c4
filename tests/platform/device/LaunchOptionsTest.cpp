/*
 * Covers the parsing of command lines into LaunchOptions and the mapping of language tags and
 * locale names to system language numbers. Parse returns a result that holds either the options or
 * an error text, so a test first checks the options and prints the error if they are absent. It
 * takes a list of arguments without the program name, or argc and argv with it. The refusals and
 * the mappings are tables, so a new case is usually one more row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/LanguageCodes.h"
#include "platform/device/LaunchOptions.h"

namespace {

using engine::AdsMode;
using engine::LaunchOptions;
using engine::SystemLanguage;

TEST(LaunchOptions, DefaultsMakeAFreshUsersWindow) {
    const auto result = LaunchOptions::Parse(std::vector<std::string>{});
    ASSERT_TRUE(result.options) << result.error;
    const LaunchOptions& o = *result.options;
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.automation);
    EXPECT_FALSE(o.testPanel);
    EXPECT_EQ(o.screenWidth, 540);
    EXPECT_EQ(o.screenHeight, 960);
    // The resolution, language, data folder, clock and frame count are optionals: empty means that
    // the option was not given, which differs from any value a user could type.
    EXPECT_FALSE(o.dpi);
    EXPECT_EQ(o.ads, AdsMode::Always);
    EXPECT_FALSE(o.language);
    EXPECT_FALSE(o.dataDir);
    EXPECT_FALSE(o.fakeClock);
    EXPECT_FALSE(o.frames);
}

TEST(LaunchOptions, ReadsEveryOption) {
    // Mixes the two spellings, "--name value" and "--name=value". The first entry is the program
    // name, which Parse has to skip, and std::size keeps the count right when entries are added.
    const char* argv[] = {"dresscat", "--headless", "--data-dir", "/tmp/d", "--resources=/r1", "--resources", "/r2",
                          "--language", "zh-Hant", "--screen", "1080x1920", "--dpi=320", "--ads", "flaky",
                          "--fake-clock", "2026-03-01T08:30:00+01:00", "--screenshot", "out.png", "--frames", "5",
                          "--test-panel"};
    const auto result = LaunchOptions::Parse(static_cast<int>(std::size(argv)), argv);
    ASSERT_TRUE(result.options) << result.error;
    const LaunchOptions& o = *result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    // A repeated --resources adds to the list in the order given; the later one does not replace
    // the earlier.
    EXPECT_EQ(o.resources, (std::vector<std::filesystem::path>{"/r1", "/r2"}));
    EXPECT_EQ(o.language, SystemLanguage::ChineseTraditional);
    EXPECT_EQ(o.screenWidth, 1080);
    EXPECT_EQ(o.screenHeight, 1920);
    EXPECT_EQ(o.dpi, 320);
    EXPECT_EQ(o.ads, AdsMode::Flaky);
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(o.fakeClock);
    // The zone of the typed time is kept: +01:00 becomes an offset of 60 minutes.
    EXPECT_EQ(o.fakeClock->utcOffset, std::chrono::minutes(60));
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.frames, 5);
    EXPECT_TRUE(o.testPanel);
}

TEST(LaunchOptions, ReadsTheProgressCommands) {
    const auto restore = LaunchOptions::Parse(std::vector<std::string>{"--data-dir", "/d", "--restore-backup", "2"});
    ASSERT_TRUE(restore.options) << restore.error;
    EXPECT_EQ(restore.options->restoreBackup, 2);
    // Restoring a backup counts as a progress command, while --keep-backups below is only a
    // setting for a normal run and leaves this false.
    EXPECT_TRUE(restore.options->IsProgressCommand());
    const auto game = LaunchOptions::Parse(std::vector<std::string>{"--keep-backups", "0"});
    ASSERT_TRUE(game.options) << game.error;
    // Zero is a valid value here, the lower end of the 0 to 1000 range named in the refusal of -1
    // below.
    EXPECT_EQ(game.options->keepBackups, 0);
    EXPECT_FALSE(game.options->IsProgressCommand());
}

TEST(LaunchOptions, RefusesBadCommandLinesWithAReason) {
    // Values such as "540x-1" and "12abc" begin with a good number, so the parser must check the
    // whole value and not just its start. An option with nothing after it "needs a value", whereas
    // "--data-dir=" has one that is empty and gets a different message. The last rows hold options
    // that are fine alone but not together, or not without another one.
    const struct {
        std::vector<std::string> args;
        // Only a fragment of the message is compared, so the wording around it can change without
        // breaking the test.
        std::string errorPart;
    } cases[] = {
        {{"--bogus"}, "unknown option"},
        {{"--dpi"}, "needs a value"},
        {{"--headless=yes"}, "takes no value"},
        {{"--screen", "540"}, "WIDTHxHEIGHT"},
        {{"--screen", "0x960"}, "WIDTHxHEIGHT"},
        {{"--screen", "540x-1"}, "WIDTHxHEIGHT"},
        {{"--screen", "99999x960"}, "WIDTHxHEIGHT"},
        {{"--dpi", "-3"}, "positive"},
        {{"--dpi", "12abc"}, "positive"},
        {{"--ads", "sometimes"}, "always, never or flaky"},
        {{"--language", "xx"}, "unknown language"},
        {{"--language", "1"}, "unknown language"},
        {{"--fake-clock", "yesterday"}, "date-time"},
        {{"--fake-clock", "1000-01-01"}, "1970 to 9999"},
        {{"--fake-clock", "2026-01-01T00:00:00+99:99"}, "1970 to 9999"},
        {{"--data-dir", ""}, "folder name"},
        {{"--data-dir="}, "folder name"},
        {{"--screenshot-dir", "/tmp", "--headless"}, "for --automation"},
        {{"--frames", "-1"}, "whole number"},
        {{"--screenshot", "a.png"}, "needs --frames"},
        {{"--automation", "--frames", "3"}, "do not go with --automation"},
        {{"--restore-backup", "0"}, "1 is the newest"},
        {{"--keep-backups", "-1"}, "0 to 1000"},
        {{"--export", "a.tar.gz", "--list-backups"}, "one at a time"},
        {{"--import", "a.tar.gz", "--automation"}, "do not start the game"},
    };
    for (const auto& c : cases) {
        const auto result = LaunchOptions::Parse(c.args);
        // The failure text prints the first argument, so each row needs at least one.
        EXPECT_FALSE(result.options) << c.args[0];
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << c.args[0] << ": " << result.error;
    }
}

TEST(LanguageCodes, MapsTagsToSystemLanguageCodes) {
    // Plain "zh" has a number of its own, 6, apart from simplified 40 and traditional 41. A script
    // outranks a region: "zh-CN" gives 40, but "zh-Hant-CN" gives 41. Letter case and the choice
    // between "-" and "_" make no difference, and regions that matter for no other language here,
    // as in "en_GB", are passed over.
    const struct {
        const char* tag;
        int code;
    } cases[] = {
        {"zh", 6},        {"zh-Hans", 40},  {"zh-Hant", 41},   {"ZH-hant", 41},   {"zh-CN", 40},
        {"zh_TW", 41},    {"zh-HK", 41},    {"zh-Hant-CN", 41}, {"zh-Hans-TW", 40}, {"en", 10},
        {"en-US", 10},    {"en_GB", 10},    {"ja", 22},        {"fr", 14},        {"de", 15},
        {"ko", 23},       {"ru", 30},       {"es-419", 34},    {"pt-BR", 28},     {"nb", 26},
        {"iw", 17},       {"sr-Latn-RS", 31}, {"hi", 43},
    };
    for (const auto& c : cases) {
        const auto language = engine::LanguageCodes::FromTag(c.tag);
        // Stops at the first tag without a mapping, since the next line dereferences the result.
        ASSERT_TRUE(language) << c.tag;
        EXPECT_EQ(static_cast<int>(*language), c.code) << c.tag;
    }
    // "xx" has the right shape but names no known language; the others are malformed, among them
    // "en--US" with an empty part in the middle.
    for (const char* bad : {"", "x", "xx", "toolongtag", "12", "en--US", "-en"})
        EXPECT_FALSE(engine::LanguageCodes::FromTag(bad)) << bad;
}

TEST(LanguageCodes, MapsLocalesTheSameWayWithEnglishAndUnknownFallbacks) {
    // The encoding after "." and the modifier after "@" are ignored. "C", "POSIX" and an empty
    // locale mean English, but a language that is named and not known gives Unknown, so callers
    // can tell the two apart.
    const struct {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"ja_JP.eucJP", SystemLanguage::Japanese},           {"de_DE@euro", SystemLanguage::German},
        {"C", SystemLanguage::English},                       {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},                   {"", SystemLanguage::English},
        {"xx_YY.UTF-8", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::LanguageCodes::FromLocale(c.locale), c.language) << c.locale;
}

}  // namespace
