#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "dressup/economy/SignInFixture.h"
#include "platform/ui/Text.h"
#include "support/LookScreens.h"
#include "support/ScreenProblems.h"

namespace dressuptest {
namespace {

using namespace std::chrono;
using engine::SystemLanguage;

// The sign-in panel in each language on a phone and a tablet: today's claim, the claimed day and
// the message without network time. The pictures are kept for a look; every word must be there.
class SignInLookTest : public SignInFixture {
protected:
    void LookAt(SystemLanguage language, const std::string& tag) {
        int day = 0;
        for (const auto& shown : testsupport::kLookScreens) {
            SCOPED_TRACE(tag + " " + shown.name);
            screenWidth = shown.width;
            screenHeight = shown.height;
            // The tablet is the same player a day later.
            Now(Local(local_days{year{2026} / March / 1} + days{day++} + 10h));
            Launch(language);
            for (int i = 0; i < 300 && !dressup::PlayerManager::isAppear; ++i) Step();
            AwaitTime();
            const std::string suffix = "_" + tag + "_" + shown.name + ".png";
            ASSERT_TRUE(Panel().IsOpen());
            ExpectWords();
            Look("signin_today" + suffix);
            Collect();
            Seconds(2);
            Look("signin_claimed" + suffix);
            server.Answer("");
            PressBack();
            OpenPanel();
            ExpectWords();
            Look("signin_no_time" + suffix);
            PressBack();
            Look("signin_start" + suffix);
        }
    }

    static void ExpectWords() {
        for (auto* text : Panel().GetNode()->GetComponentsInChildren<engine::Text>()) {
            if (!text->GetNode()->ActiveInHierarchy()) continue;
            EXPECT_FALSE(text->GetText().empty()) << text->GetNode()->Path();
        }
    }
};

TEST_F(SignInLookTest, English) { LookAt(SystemLanguage::English, "en"); }
TEST_F(SignInLookTest, SimplifiedChinese) { LookAt(SystemLanguage::ChineseSimplified, "zh-Hans"); }
TEST_F(SignInLookTest, TraditionalChinese) { LookAt(SystemLanguage::ChineseTraditional, "zh-Hant"); }

}  // namespace
}  // namespace dressuptest
