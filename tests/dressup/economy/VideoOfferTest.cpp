/*
 * Follows a locked wardrobe item through its video offer: tapping the cell opens the offer, the
 * video plays, and a full viewing unlocks and wears the item. The other two tests break that path,
 * once with no video to show and once with a video closed early, and expect no unlock. Results are
 * read from the cell, the doll, the windows and the counted events.
 */
#include <gtest/gtest.h>

#include "app/loading/TextManager.h"
#include "dressup/economy/AdsTipWindow.h"
#include "dressup/economy/EconomyFixture.h"
#include "dressup/economy/RewardWindow.h"
#include "platform/io/PlayerPrefs.h"

namespace {

using dressup::AdsTipWindow;
using dressup::RewardWindow;

class VideoOfferTest : public dressuptest::EconomyFixture {
protected:
    void WatchToTheEnd() {
        Tap(AdsTipWindow::Instance->WatchVideoBtn->GetNode(), 3);
        // Checked before the wait, so a video that never started is reported here and not as a
        // missing reward later.
        ASSERT_NE(engine::SceneManager::Find("TestRewardedVideo"), nullptr) << "the video plays";
        Seconds(kVideoSeconds + 0.3f);
    }
};

TEST_F(VideoOfferTest, ALockedItemUnlocksThroughTheOfferIsWornAndStaysUnlockedAfterARestart) {
    Play();
    dressup::BodySmallItem* cell = FirstLockedTop();
    ASSERT_NE(cell, nullptr);
    // The id is copied because the cell belongs to this launch; after the restart the id is what
    // finds its successor.
    const int id = cell->MyDataFormJson->dressupID;
    Tap(cell->GetNode());
    ASSERT_TRUE(AdsTipWindow::Instance->IsOpen()) << "a locked cell opens the offer first";
    EXPECT_FALSE(DollWears(id));
    EXPECT_TRUE(Screenshot("offer_item_en_phone.png"));

    WatchToTheEnd();
    EXPECT_FALSE(cell->IsLocked());
    EXPECT_TRUE(DollWears(id)) << "what a video wins is put on";
    EXPECT_FALSE(AdsTipWindow::Instance->IsOpen());
    ASSERT_TRUE(RewardWindow::Current()->IsOpen());
    EXPECT_TRUE(Screenshot("reward_item_en_phone.png"));
    EXPECT_EQ(CountEvents("GameEvent_FirstWatchAds"), 1);
    EXPECT_EQ(CountEvents("sanjian"), 1);
    EXPECT_EQ(CountEvents("rewardAdsPersonalValue"), 1);

    PressBack();
    EXPECT_FALSE(RewardWindow::Current()->IsOpen()) << "the back key closes the top window";

    Play();
    // Cleared so that a failed search leaves null for the assertion, not the cell of the previous
    // launch.
    cell = nullptr;
    for (const auto& made : dressup::ItemFactory::Instance().BodySmallItems)
        if (made && made->MyDataFormJson->dressupID == id) cell = made.Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->IsLocked()) << "unlocked for good";

    // The next video is no longer the first one ever.
    dressup::BodySmallItem* next = FirstLockedTop();
    ASSERT_NE(next, nullptr);
    Tap(next->GetNode());
    WatchToTheEnd();
    EXPECT_FALSE(next->IsLocked());
    // Event counts start afresh with Play, so 0 means the second launch did not report a first
    // video again. The stored counter spans both launches and reaches 2.
    EXPECT_EQ(CountEvents("GameEvent_FirstWatchAds"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rewardAdsCount"), 2);
}

TEST_F(VideoOfferTest, WithoutVideosTheOfferShowsTheTipGrantsNothingAndStaysClosable) {
    // Has to be set before Play, so that the game starts up without videos.
    adsMode = engine::AdsMode::Never;
    Play();
    dressup::BodySmallItem* cell = FirstLockedTop();
    ASSERT_NE(cell, nullptr);
    Tap(cell->GetNode());
    Tap(AdsTipWindow::Instance->WatchVideoBtn->GetNode(), 5);
    EXPECT_EQ(TipShown(), app::TextManager::Instance()(100025));
    EXPECT_TRUE(AdsTipWindow::Instance->IsOpen());
    EXPECT_TRUE(cell->IsLocked());
    // With no video to watch, the back key must still get the player out of the offer.
    PressBack();
    EXPECT_FALSE(AdsTipWindow::Instance->IsOpen());
    EXPECT_EQ(CountEvents("sanjian"), 0);
}

TEST_F(VideoOfferTest, AVideoClosedEarlyPaysNothingAndLeavesTheOfferOpen) {
    Play();
    dressup::BodySmallItem* cell = FirstLockedTop();
    ASSERT_NE(cell, nullptr);
    Tap(cell->GetNode());
    Tap(AdsTipWindow::Instance->WatchVideoBtn->GetNode(), 3);
    Tap(std::string("TestRewardedVideo/Background/close"), 3);
    // Waits for the full length of the video even though it was closed, so a reward that arrived
    // late would be caught.
    Seconds(kVideoSeconds + 0.3f);
    EXPECT_TRUE(cell->IsLocked());
    EXPECT_TRUE(AdsTipWindow::Instance->IsOpen());
    EXPECT_FALSE(RewardWindow::Current()->IsOpen());
    PressBack();
    EXPECT_FALSE(AdsTipWindow::Instance->IsOpen());
}

}  // namespace
