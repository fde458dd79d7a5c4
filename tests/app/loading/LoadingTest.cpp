/*
 * Boots the game through its splash into "Start" and follows the loading sequence there: the bar,
 * the wait for the agreement toggle, the opening of the views and the start-up records. Launch
 * stops as soon as "Start" is active, with loading still under way, so a test either inspects it
 * at that point or calls FinishLoading first. Launching again within a test keeps the data folder,
 * which is how first-run behaviour is told from later runs.
 */
#include <gtest/gtest.h>

#include "app/loading/BootFixture.h"
#include "app/loading/Loading.h"
#include "app/loading/TextManager.h"
#include "dressup/data/DataManager.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/io/PlayerPrefs.h"

namespace {

using engine::SystemLanguage;

class LoadingTest : public apptest::BootFixture {
protected:
    // Steps until the loading sequence has run its final step.
    void FinishLoading() {
        for (int i = 0; i < 300 && !dressup::PlayerManager::isAppear; ++i) Step();
        ASSERT_TRUE(dressup::PlayerManager::isAppear);
    }
};

TEST_F(LoadingTest, LanguageDecidesTableFontAndAgreementRowAndLoadingWaitsForTheToggle) {
    struct Case {
        SystemLanguage system;
        int language;
        bool agreementShown;
        bool font;
    };
    const Case cases[] = {{SystemLanguage::Chinese, 6, true, true},
                          {SystemLanguage::ChineseSimplified, 40, true, true},
                          {SystemLanguage::ChineseTraditional, 41, false, true},
                          {SystemLanguage::Japanese, 10, false, true},
                          {SystemLanguage::English, 10, false, true}};
    std::string english, simplified;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.system));
        Launch(c.system);
        app::Loading* loading = TheLoading();
        ASSERT_NE(loading, nullptr);
        // The toggle is cleared right after the launch, before the bar can reach its first target.
        // Rows that do not show the agreement wait for the toggle just the same.
        loading->readProtocol->SetIsOn(false);
        Step(20);
        auto& texts = app::TextManager::Instance();
        EXPECT_EQ(texts.CurruntLanguage, c.language);
        EXPECT_EQ(texts.CurrentFont != nullptr, c.font);
        EXPECT_EQ(loading->readProtocol->GetNode()->ActiveInHierarchy(), c.agreementShown);
        EXPECT_EQ(loading->TipText->GetNode()->ActiveInHierarchy(), c.agreementShown);
        EXPECT_GE(BarX(), -768 * 0.9f) << "the bar stops at its first target";
        // The first target is -691.2. From -768 in steps of 20 the bar reaches -708, then -688,
        // and stops there, less than one step past the target.
        EXPECT_LT(BarX(), -768 * 0.9f + 20);
        for (auto& object : loading->OpenObjects) EXPECT_FALSE(object->ActiveSelf()) << "the views wait";
        EXPECT_FALSE(dressup::PlayerManager::isAppear);
        // Japanese and English both use 10, so the later row overwrites the text with that of the
        // same language.
        if (c.language == 10) english = texts(100025);
        if (c.language == 40) simplified = texts(100025);

        loading->readProtocol->SetIsOn(true);
        Step();
        for (auto& object : loading->OpenObjects) EXPECT_TRUE(object->ActiveSelf());
        FinishLoading();
        // From -688 steps of 20 lead to -8, which is still short of 0, and the next one lands on
        // 12.
        EXPECT_EQ(BarX(), 12) << "the bar ends less than one step past 0";
    }
    EXPECT_FALSE(english.empty());
    EXPECT_FALSE(simplified.empty());
    EXPECT_NE(english, simplified);
}

TEST_F(LoadingTest, BarMovesTwentyUnitsAFrameAndNeverBack) {
    struct Case {
        float from, target;
        int frames;
        float end;
    };
    // The bar stops on the first step at or past the target and is not pulled back onto it: -688
    // takes 8 steps of 20 to -528, beyond -537.6. A bar already past its target, as at 5 for 0,
    // takes no frame and stays.
    const Case cases[] = {{-768, -691.2f, 4, -688}, {-688, -537.6f, 8, -528}, {-10, 0, 1, 10}, {5, 0, 0, 5}};
    Launch();
    FinishLoading();
    app::Loading* loading = TheLoading();
    for (const Case& c : cases) {
        loading->GetNode()->SetLocalPosition({c.from, 0, 0});
        engine::Coroutine moving = loading->StartCoroutine(loading->MoveBarTo(c.target));
        int frames = 0;
        for (; moving.IsRunning() && frames < 100; ++frames) Step();
        EXPECT_EQ(frames, c.frames) << c.from << " to " << c.target;
        EXPECT_FLOAT_EQ(BarX(), c.end) << c.from << " to " << c.target;
    }
}

TEST_F(LoadingTest, FirstLaunchIsReportedOnceAndTheBalanceIsStoredEncrypted) {
    Launch();
    FinishLoading();
    EXPECT_EQ(CountEvents("OverSeal_load"), 1);
    EXPECT_EQ(CountEvents("GameEvent_FirstEnter"), 1);
    EXPECT_EQ(dressup::DataManager::Instance().Coin(), 0);
    // The balance reads as 0 through DataManager, but the stored string must not be that plain
    // number.
    EXPECT_NE(engine::PlayerPrefs::GetString("Coin"), "0");

    Launch();
    FinishLoading();
    // The count is 1 again rather than 2, so the event log starts afresh with each launch, while
    // the first-enter event is held back by what the data folder remembers.
    EXPECT_EQ(CountEvents("OverSeal_load"), 1);
    EXPECT_EQ(CountEvents("GameEvent_FirstEnter"), 0);
}

TEST_F(LoadingTest, RatingTimerObjectExistsOnlyWhileThePromptWasNeverShown) {
    Launch();
    FinishLoading();
    EXPECT_NE(engine::SceneManager::KeptScene().FindRoot("TotalTime"), nullptr);
    // The preference is written between the two runs, so the second launch finds it in place when
    // it decides about the timer object.
    engine::PlayerPrefs::SetInt("GetAppearGood", 1);
    Launch();
    FinishLoading();
    EXPECT_EQ(engine::SceneManager::KeptScene().FindRoot("TotalTime"), nullptr);
}

}  // namespace
