/*
 * Runs the device services against a throw-away data folder and a fake opener program, so no real
 * browser starts. Tests feed command-line arguments and a locale through LaunchOptions into
 * Device, then read the answers back from Device or DeviceTools. The data folder, the device
 * settings and the screen size are process-wide, so whatever a test changes has to be put back
 * before the next one. Toast time is driven by App::RunFrames, not by waiting.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/App.h"
#include "platform/device/Clipboard.h"
#include "platform/device/DesktopOpener.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceTools.h"
#include "platform/device/LaunchOptions.h"
#include "platform/device/ToastOverlay.h"
#include "platform/io/DataFolder.h"
#include "platform/render/Screen.h"
#include "support/FakeOpener.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::Device;

// A data folder of its own and a fake desktop opener that writes down what it was asked to open.
class DeviceFixture : public ::testing::Test {
protected:
    // The folder member is declared further down but is still initialised before this body runs,
    // so the path already exists here.
    DeviceFixture() { engine::DataFolder::SetPath(folder / "data"); }
    ~DeviceFixture() override {
        // The static settings are reset before the folder goes, so that no later test inherits a
        // path that has been deleted. The error code overload keeps a failed removal from throwing
        // out of a destructor.
        engine::DataFolder::ResetToDefault();
        Device::Reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // ASSERT_TRUE leaves only this helper, not the calling test. After a refused command line the
    // test is marked as failed but carries on with Device not configured by this call.
    static void Configure(const std::vector<std::string>& args, const std::string& locale) {
        const auto result = engine::LaunchOptions::Parse(args);
        ASSERT_TRUE(result.options) << result.error;
        Device::Configure(*result.options, locale);
    }

    fs::path folder = testsupport::MakeTempFolder("dresscat-device");
    // Must stay below folder: members are initialised in declaration order and this one builds its
    // path from it.
    testsupport::FakeOpener opener{folder / "opener"};
};

TEST_F(DeviceFixture, LanguageComesFromTheOptionElseFromTheLocale) {
    Configure({}, "ja_JP.UTF-8");
    EXPECT_EQ(Device::SystemLanguageCode(), 22);
    // The locale is still Japanese here, so 6, the code of plain "zh", can only come from the
    // option.
    Configure({"--language", "zh"}, "ja_JP.UTF-8");
    EXPECT_EQ(Device::SystemLanguageCode(), 6);
}

TEST_F(DeviceFixture, CountryIsTheLocalesRegion) {
    // A region counts as a country only when it is a two-letter one: "es_419" has a region, but a
    // numeric one, and gives an empty text just like a locale without a region.
    const struct {
        const char* locale;
        const char* country;
    } cases[] = {{"en_US.UTF-8", "US"}, {"zh_TW", "TW"}, {"fr", ""}, {"C.UTF-8", ""}, {"es_419", ""}};
    for (const auto& c : cases) {
        Configure({}, c.locale);
        EXPECT_EQ(engine::DeviceTools::GetPhoneGPSCountry(), c.country) << c.locale;
    }
}

TEST_F(DeviceFixture, DpiAndSafeAreaFollowTheScreen) {
    Configure({"--headless"}, "C");
    EXPECT_EQ(Device::Dpi(), 96);
    Configure({"--dpi", "240"}, "C");
    EXPECT_EQ(Device::Dpi(), 240);
    engine::Screen::SetSize(720, 1280);
    EXPECT_EQ(Device::ScreenWidth(), 720);
    EXPECT_EQ(Device::SafeArea(), (engine::Rect{0, 0, 720, 1280}));
    // The fixture does not restore the screen size, so the test sets it back to 540x960, the size
    // LaunchOptions has by default.
    engine::Screen::SetSize(540, 960);
    EXPECT_FALSE(Device::DeviceModel().empty());
    EXPECT_FALSE(Device::ApplicationIdentifier().empty());
}

TEST_F(DeviceFixture, OpensOnlyWebAndMailAddressesAsOneArgument) {
    // Besides foreign schemes, the list holds a web address with no host, addresses with a space
    // or a line break, and "--help", which the opener program could take for an option of its own.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "http://", "https://a b", "ftp://x",
                                "--help", "http://x\n--y", ""})
        EXPECT_FALSE(Device::OpenUrl(refused)) << refused;
    // The fake opener writes this file when it is run, so its absence shows that none of the
    // refused addresses started a program.
    EXPECT_FALSE(fs::exists(opener.ArgsFile()));

    // The characters ; & and $( ) have a meaning in a shell. Getting the same text back shows that
    // the address arrived as one argument, neither split nor expanded.
    const std::string address = "https://example.org/page?q=a;b&c=$(rm)";
    ASSERT_TRUE(Device::OpenUrl(address));
    EXPECT_EQ(opener.Opened(), address);
}

TEST_F(DeviceFixture, OpenUrlFailsQuietlyWithoutAnOpener) {
    engine::DesktopOpener::SetProgram(folder / "missing-opener");
    EXPECT_FALSE(Device::OpenUrl("https://example.org"));
}

TEST_F(DeviceFixture, ClipboardReadsBackWithoutAWindow) {
    engine::Clipboard::SetText("contact@example.org");
    EXPECT_EQ(engine::Clipboard::GetText(), "contact@example.org");
}

TEST_F(DeviceFixture, ShareCopiesThePictureIntoSharedPicturesAndOpensTheCopy) {
    fs::create_directories(engine::DataFolder::Path() / "BodyPng");
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // ShareImage copies it.
    std::ofstream(engine::DataFolder::Path() / "BodyPng" / "BodyPng1.jpg", std::ios::binary) << "PNGDATA";

    const fs::path copy = engine::DeviceTools::ShareImage("BodyPng/BodyPng1.jpg", "title", "https://store");
    EXPECT_EQ(copy, engine::DataFolder::Path() / "SharedPictures" / "BodyPng1.jpg");
    std::ifstream in(copy, std::ios::binary);
    std::string bytes;
    in >> bytes;
    EXPECT_EQ(bytes, "PNGDATA");
    EXPECT_EQ(opener.Opened(), copy.string());

    // A missing source and an empty name both give an empty path instead of an exception.
    EXPECT_TRUE(engine::DeviceTools::ShareImage("BodyPng/missing.jpg", "t", "l").empty());
    EXPECT_TRUE(engine::DeviceTools::ShareImage("", "t", "l").empty());
}

TEST_F(DeviceFixture, ToastShowsForItsTimeThenGoes) {
    engine::App app;
    engine::DeviceTools::ShowToast("No video available", 0);
    engine::ToastOverlay& toast = engine::ToastOverlay::Instance();
    EXPECT_TRUE(toast.IsShowing());
    EXPECT_EQ(toast.CurrentText(), "No video available");
    // 110 frames of 1/60 s are about 1.83 s, and the 20 that follow bring it to about 2.17 s. A
    // toast of length 0 therefore has to end between these two moments.
    app.RunFrames(110, 1.0f / 60);
    EXPECT_TRUE(toast.IsShowing());
    app.RunFrames(20, 1.0f / 60);
    EXPECT_FALSE(toast.IsShowing());

    engine::DeviceTools::ShowToast("long", 1);
    // 180 frames are 3 s, by which time a toast of length 0 would be gone; length 1 must still be
    // on screen.
    app.RunFrames(180, 1.0f / 60);
    EXPECT_TRUE(engine::ToastOverlay::Instance().IsShowing());
}

}  // namespace
