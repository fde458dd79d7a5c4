#include <set>

#include "app/StartSceneFixture.h"
#include "support/LookScreens.h"
#include "support/ScreenProblems.h"

namespace apptest {
namespace {

// Plays through every view in each language on a phone and a tablet screen, with the game's own
// test adverts and their banner, and keeps a screenshot of each in the build folder, to be looked
// at. Each must show a real picture, and nothing a player would call broken: no empty label, no
// character drawn as a box, nothing cut by the screen's edge or under the banner.
class StartSceneLookTest : public StartSceneFixture {
protected:
    StartSceneLookTest() { recordAds = false; }

    void Shoot(const std::string& file) {
        auto shot = engine::Capture::ReadScreen();
        ASSERT_TRUE(shot);
        std::set<unsigned> colours;
        for (int y = 0; y < shot->Height(); y += 8)
            for (int x = 0; x < shot->Width(); x += 8) {
                const engine::Color c = shot->PixelAt(x, y);
                colours.insert(static_cast<unsigned>(c.r * 15) << 8 | static_cast<unsigned>(c.g * 15) << 4 |
                               static_cast<unsigned>(c.b * 15));
            }
        EXPECT_GT(colours.size(), 4u) << file << " looks blank";
        Look(file);
    }
    void Settle() { Step(30); }
};

TEST_F(StartSceneLookTest, EveryViewInEveryLanguageOnAPhoneAndATablet) {
    const struct {
        engine::SystemLanguage language;
        const char* tag;
    } languages[] = {{engine::SystemLanguage::English, "en"},
                     {engine::SystemLanguage::ChineseSimplified, "zh-Hans"},
                     {engine::SystemLanguage::ChineseTraditional, "zh-Hant"}};
    for (const auto& shown : languages)
        for (const auto& screen : testsupport::kLookScreens) {
            SCOPED_TRACE(std::string(shown.tag) + " " + screen.name);
            // English keeps the names the screenshots always had.
            const std::string suffix =
                (shown.language == engine::SystemLanguage::English ? "" : std::string("_") + shown.tag) + "_" +
                screen.name + ".png";
            language = shown.language;
            Open(screen.width, screen.height);
            Shoot("start" + suffix);
            Click("dressUpBtn");
            Settle();
            Shoot("dress" + suffix);
            Click("DressupBackButton");
            Settle();
            Click("roomButton");
            Settle();
            Shoot("room" + suffix);
            Click("RoomBackButton");
            Settle();
            Click("shopButton");
            Settle();
            Shoot("store" + suffix);
            PressBack();
            Settle();
            app::ViewMamager::instance->PopWindow_->OnOpen(100025);
            Step(20);
            Shoot("tip" + suffix);
            Step(120);
            StartView().EnterCatHouse();
            Step(27);
            Shoot("clouds" + suffix);
        }
}

}  // namespace
}  // namespace apptest
