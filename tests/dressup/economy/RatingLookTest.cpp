#include <gtest/gtest.h>

#include <string>

#include "dressup/economy/EconomyFixture.h"
#include "platform/device/DesktopOpener.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/LookScreens.h"
#include "support/ScreenProblems.h"

namespace dressuptest {
namespace {

using engine::SystemLanguage;

constexpr const char* kPrompt = "OverlayCanvas/Overlays/Good_Parent/Good";
constexpr const char* kContacts = "OverlayCanvas/Overlays/Good_Parent/contactPanel";

// The rating prompt (its stars, then its reward) and the contact panel in each language on a phone
// and a tablet. The pictures are kept for a look; every word shown must be there.
class RatingLookTest : public EconomyFixture {
protected:
    RatingLookTest() { engine::DesktopOpener::SetProgram("/nonexistent/opener"); }
    ~RatingLookTest() override { engine::DesktopOpener::SetProgram(std::nullopt); }

    void LookAt(SystemLanguage language, const std::string& tag) {
        for (const auto& shown : testsupport::kLookScreens) {
            SCOPED_TRACE(tag + " " + shown.name);
            screenWidth = shown.width;
            screenHeight = shown.height;
            Launch(language);
            // The tablet is a fresh installation as far as the prompt is concerned.
            engine::PlayerPrefs::DeleteKey("GetAppearGood");
            for (int i = 0; i < 300 && !dressup::PlayerManager::isAppear; ++i) Step();
            const std::string suffix = "_" + tag + "_" + shown.name + ".png";

            Tap(std::string("ViewCanvas/Views/StartView/StartContent/OpenContactBtn"), 20);
            ExpectWords(kContacts);
            Look("contact" + suffix);
            Tap(std::string(kContacts) + "/Panel/closeBtn");

            // Five minutes of play in big frames.
            app_->RunFrames(31, 10);
            Step(20);
            ExpectWords(kPrompt);
            Look("rating_stars" + suffix);
            Tap(std::string(kPrompt) + "/RewardPanel/Kuang/Stars/Star4", 5);
            Seconds(0.6f);
            app_->NotifyFocus(false);
            app_->RunFrames(14, 0.5f);
            app_->NotifyFocus(true);
            Step(20);
            ExpectWords(kPrompt);
            Look("rating_reward" + suffix);
        }
    }

    static void ExpectWords(const std::string& path) {
        engine::Node* root = engine::SceneManager::Find(path);
        ASSERT_NE(root, nullptr) << path;
        for (auto* text : root->GetComponentsInChildren<engine::Text>()) {
            if (!text->GetNode()->ActiveInHierarchy()) continue;
            EXPECT_FALSE(text->GetText().empty()) << text->GetNode()->Path();
        }
    }
};

TEST_F(RatingLookTest, English) { LookAt(SystemLanguage::English, "en"); }
TEST_F(RatingLookTest, SimplifiedChinese) { LookAt(SystemLanguage::ChineseSimplified, "zh-Hans"); }
TEST_F(RatingLookTest, TraditionalChinese) { LookAt(SystemLanguage::ChineseTraditional, "zh-Hant"); }

}  // namespace
}  // namespace dressuptest
