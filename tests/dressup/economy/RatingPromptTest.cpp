#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dressup/data/Archive.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/economy/EconomyFixture.h"
#include "services/BuildSettings.h"
#include "support/FakeOpener.h"

namespace dressuptest {
namespace {

namespace fs = std::filesystem;
constexpr const char* kPrompt = "OverlayCanvas/Overlays/Good_Parent/Good";

// The game booted to the dressing scene, with a desktop opener that writes down the address it
// was asked to open instead of starting a browser.
class RatingPromptTest : public EconomyFixture {
protected:
    ~RatingPromptTest() override {
        std::error_code ec;
        fs::remove_all(openerFolder_, ec);
    }

    // Plays in big frames (every frame is drawn): the timer counts frame time however it comes.
    void PlaySeconds(float seconds) { app_->RunFrames(static_cast<int>(seconds / 10 + 0.5f), 10); }

    static bool PromptShown() {
        engine::Node* node = engine::SceneManager::Find(kPrompt);
        return node != nullptr && node->ActiveInHierarchy();
    }

    // The address the opener received (empty when none), waiting briefly for the process to run.
    std::string Opened(bool expectOne) const { return opener_.Opened(expectOne); }

    // Leaves the game for `seconds` of real time and comes back.
    void AwayFor(float seconds) {
        app_->NotifyFocus(false);
        app_->RunFrames(static_cast<int>(seconds * 2 + 0.5f), 0.5f);
        app_->NotifyFocus(true);
        Step(5);
    }

    // The wardrobe cells of record `id` that the player may wear.
    static int UnlockedCells(int id) {
        int count = 0;
        for (const auto& cell : dressup::ItemFactory::Instance().BodySmallItems)
            if (cell && cell->MyDataFormJson && cell->MyDataFormJson->dressupID == id && !cell->IsLocked()) ++count;
        return count;
    }

    fs::path openerFolder_ = testsupport::MakeTempFolder("dresscat-opener");
    testsupport::FakeOpener opener_{openerFolder_ / "opener"};
};

TEST_F(RatingPromptTest, AppearsOnceAfterFiveMinutesOfPlayInOneLaunch) {
    Play();
    PlaySeconds(240);
    EXPECT_FALSE(PromptShown());
    // A new launch counts from zero again.
    Play();
    PlaySeconds(240);
    EXPECT_FALSE(PromptShown());
    EXPECT_FALSE(dressup::Archive::GetAppearGood());
    PlaySeconds(70);
    Step(2);
    ASSERT_TRUE(PromptShown());
    EXPECT_TRUE(dressup::Archive::GetAppearGood());
    EXPECT_EQ(engine::SceneManager::Find(std::string(kPrompt) + "/RewardPanel/Kuang/Line1")
                  ->GetComponent<engine::Text>()
                  ->GetText(),
              "Enjoying the game?");

    Play();
    PlaySeconds(400);
    EXPECT_FALSE(PromptShown());
}

struct RatingCase {
    const char* name;
    int star;  // 0-based
    float secondsAway;
    bool toStore;
    bool rewardOffered;
};

class RatingOutcomeTest : public RatingPromptTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingOutcomeTest, OnlyAHighRatingAndALongEnoughStoreVisitOfferTheReward) {
    const RatingCase& c = GetParam();
    Play();
    PlaySeconds(310);
    ASSERT_TRUE(PromptShown());
    Tap(std::string(kPrompt) + "/RewardPanel/Kuang/Stars/Star" + std::to_string(c.star), 5);
    for (int i = 0; i < 5; ++i) {
        engine::Node* mark = engine::SceneManager::Find(std::string(kPrompt) + "/RewardPanel/Kuang/Stars/Star" +
                                                        std::to_string(i) + "/star");
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->ActiveSelf(), i <= c.star) << "star " << i;
    }
    Seconds(0.6f);
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(Opened(c.toStore), c.toStore ? services::BuildSettings::AppStoreUrl : "");
    if (!c.toStore) {
        EXPECT_EQ(TipShown(), "Thank you for your feedback!");
        EXPECT_EQ(engine::SceneManager::Find(kPrompt), nullptr);
        return;
    }
    AwayFor(c.secondsAway);
    ASSERT_EQ(PromptShown(), c.rewardOffered);
    if (!c.rewardOffered) return;
    EXPECT_TRUE(engine::SceneManager::Find(std::string(kPrompt) + "/SurePanel")->ActiveInHierarchy());
    EXPECT_FALSE(engine::SceneManager::Find(std::string(kPrompt) + "/RewardPanel")->ActiveSelf());
    ASSERT_TRUE(Screenshot("rating_reward.png"));

    EXPECT_EQ(UnlockedCells(2213), 0);
    Tap(std::string(kPrompt) + "/SurePanel/SureBtn", 5);
    EXPECT_TRUE(dressup::Archive::GetIsGood());
    EXPECT_EQ(engine::SceneManager::Find(kPrompt), nullptr);
    EXPECT_EQ(UnlockedCells(2213), 1);
    EXPECT_EQ(UnlockedCells(2230), 1);
    // A second return from the store hands out nothing more.
    AwayFor(10);
    EXPECT_FALSE(PromptShown());
}

INSTANTIATE_TEST_SUITE_P(Ratings, RatingOutcomeTest,
                         ::testing::Values(RatingCase{"ThreeStars", 2, 0, false, false},
                                           RatingCase{"FiveStarsBackTooSoon", 4, 3, true, false},
                                           RatingCase{"FourStarsBackAfterSixSeconds", 3, 6, true, true},
                                           RatingCase{"FiveStarsBackAfterSixSeconds", 4, 6, true, true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dressuptest
