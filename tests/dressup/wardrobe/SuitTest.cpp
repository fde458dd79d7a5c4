/*
 * Follows a suit card from locked to owned and worn: the video count and its label, the coin bonus
 * for each video before the last, the reward and saved record at the end, and the parts put on the
 * doll. Suit builds the record and its member items, Card turns it into a store card, and WatchOne
 * plays one video through the offer window and pays it out. Unlocked and owned are kept apart: a
 * suit that needs no videos can be used, yet is not owned.
 */
#include <gtest/gtest.h>

#include <string>

#include "dressup/data/Archive.h"
#include "dressup/economy/AdsTipWindow.h"
#include "dressup/economy/CoinCollectReward.h"
#include "dressup/economy/RewardWindow.h"
#include "dressup/wardrobe/TaoItem.h"
#include "dressup/wardrobe/WardrobeFixture.h"
#include "dressup/wardrobe/WearAll.h"
#include "platform/io/PlayerPrefs.h"

using namespace dressup;

namespace {

using Category = BigEquipTypeID;

// Suit cards in the store list next to the wardrobe pages, unlocked by scripted videos.
class SuitTest : public dressuptest::WardrobeFixture {
protected:
    // The base SetUp assigns the whole text dictionary, so it has to run before these two entries
    // are added.
    void SetUp() override {
        WardrobeFixture::SetUp();
        app::TextManager::Instance().TextDictionary[TaoItem::kProgressText] = "{0} videos: {1}/{2}";
        app::TextManager::Instance().TextDictionary[WearAll::kWornText] = "worn";
    }

    // A wardrobe suit of hidden, free members in two categories, in the catalogue.
    std::shared_ptr<TaoJsonObject> Suit(int packageId, int videos, bool dressup = true) {
        auto suit = std::make_shared<TaoJsonObject>();
        suit->packageId = packageId;
        suit->AdvUnlockNum = videos;
        suit->isDressup = dressup;
        suit->isShowIcon = true;
        // Each member needs its catalogue record, and a page for its category where a cell can
        // later be placed. An id and its type are pushed together, so the two lists of the group
        // stay parallel.
        for (const auto& [id, category] : {std::pair{2401, Category::上衣}, std::pair{2402, Category::半身裙}}) {
            auto item = Item(id, category);
            item->isShowStore = 0;
            DataManager::Instance().BodyJson().Set(id, item);
            auto& pages = DataManager::Instance().GridEquipToTransform();
            if (!pages[category]) pages[category] = engine::Node::Create("Page");
            suit->group.itemId.push_back(id);
            suit->group.type.push_back(0);
        }
        return suit;
    }
    // Returns the card the factory has just appended, after a frame in which it can start.
    TaoItem* Card(const std::shared_ptr<TaoJsonObject>& suit) {
        ItemFactory::Instance().CreateSmallItem(suit);
        Step();
        return ItemFactory::Instance().TaoItems.back().Get();
    }
    // One watched video through the card's watch button and the offer window.
    void WatchOne(TaoItem* card) {
        card->button->onClick.Emit();
        ASSERT_TRUE(AdsTipWindow::Instance->IsOpen());
        WatchVideo();
        ASSERT_EQ(ads.placement, "DefaultInterstitial");
        ASSERT_TRUE(ads.reward);
        // Takes the callback out before running it, so the stored one is empty again and the check
        // above proves that the next video was really requested anew.
        std::exchange(ads.reward, nullptr)();
    }
    // Looks at the button's own active flag, not at its parents, so it also works while the store
    // is closed.
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->GetNode()->ActiveSelf(); }
    // Counts the cells showing one item; empty references are skipped. A repeated unlock would
    // show up here as 2.
    int CellsOf(int id) const {
        int cells = 0;
        for (const auto& cell : ItemFactory::Instance().BodySmallItems) cells += cell && cell->MyDataFormJson->dressupID == id;
        return cells;
    }
};

TEST_F(SuitTest, ThreeVideosShowProgressPayTheCoinBonusThenOwnTheSuit) {
    TaoItem* card = Card(Suit(4, 3));
    EXPECT_TRUE(card->watchAdsButton->ActiveSelf());
    EXPECT_EQ(card->watchAdsTipText->GetText(), "3 videos: 0/3");
    EXPECT_FALSE(Shown(card->dressButton));

    // Videos one and two of three: the count is stored and shown at once, and the coin bonus opens
    // instead of the reward window. Collecting it closes the window before the next video.
    for (const int watched : {1, 2}) {
        WatchOne(card);
        EXPECT_EQ(card->watchAdsTipText->GetText(), "3 videos: " + std::to_string(watched) + "/3");
        EXPECT_EQ(Archive::GetPackageAdsTimes("4"), watched);
        EXPECT_TRUE(windows.coinBonus->IsOpen()) << watched;
        EXPECT_FALSE(RewardWindow::Current()->IsOpen());
        windows.coinBonus->Collect();
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString("PUX_Coin"), "80000");
    EXPECT_EQ(CountTracked("taozhuang"), 2);
    EXPECT_EQ(CellsOf(2401), 0) << "members get cells only once the suit is owned";

    // The third video completes 3/3, so the reward window takes the place of the coin bonus, the
    // suit is saved, and each member gets exactly one cell.
    WatchOne(card);
    EXPECT_TRUE(card->IsOwned());
    EXPECT_FALSE(windows.coinBonus->IsOpen());
    ASSERT_TRUE(RewardWindow::Current()->IsOpen());
    EXPECT_TRUE(RewardWindow::Current()->suitCard->GetNode()->ActiveSelf());
    EXPECT_FALSE(card->watchAdsButton->ActiveSelf());
    EXPECT_TRUE(Shown(card->dressButton));
    EXPECT_NE(ReadData("BodyJsonSave/TaoSave.json").find("\"packageId\":4"), std::string::npos);
    EXPECT_EQ(CellsOf(2401), 1);
    EXPECT_EQ(CellsOf(2402), 1);
    EXPECT_EQ(CountTracked("GameEvent_FirstWatchAds"), 1) << "once, whichever offer came first";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rewardAdsCount"), 3);

    // Another video for the owned suit changes nothing.
    card->OnClickBuySucceed();
    EXPECT_EQ(Archive::GetPackageAdsTimes("4"), 3);
    EXPECT_EQ(CellsOf(2401), 1);
    EXPECT_EQ(DataManager::Instance().AlreadyTao().size(), 1u);
}

// The isDressup flag picks the button: a wardrobe suit offers to be worn, the other one offers the
// jump to its own view. No video was ever paid out, so neither ownership nor member cells follow.
TEST_F(SuitTest, ASuitOfNoVideosShowsUnlockedButIsNeverOwned) {
    TaoItem* wearable = Card(Suit(1, 0));
    TaoItem* roomLike = Card(Suit(8, 0, false));
    EXPECT_FALSE(wearable->watchAdsButton->ActiveSelf());
    EXPECT_TRUE(Shown(wearable->dressButton));
    EXPECT_FALSE(Shown(wearable->jumpToUseViewButton));
    EXPECT_FALSE(Shown(roomLike->dressButton));
    EXPECT_TRUE(Shown(roomLike->jumpToUseViewButton));
    EXPECT_FALSE(wearable->IsOwned());
    EXPECT_EQ(CellsOf(2401), 0);
}

TEST_F(SuitTest, WearingASuitClearsExtraPartsAndPutsTheMembersOnInOrder) {
    auto suit = Suit(2, 0);
    // Two members of one slot: the later one stays on.
    auto second = Item(2403, Category::上衣);
    DataManager::Instance().BodyJson().Set(2403, second);
    // Added at the end, so the wearing order is 2401, 2402, 2403. Items 2401 and 2403 share a
    // slot, and both are still expected to be sent to the doll.
    suit->group.itemId.push_back(2403);
    TaoItem* card = Card(suit);
    // These four part names belong to the doll itself, while the bag below is an extra that
    // wearing a suit clears.
    for (const char* part : {"body", "backHair", "clothes", "FrontHair"}) Part(part, Item(100, Category::身体));
    Part("bag", Item(1301, Category::包包));
    // Drops whatever the setup recorded, so the list holds only what the dress button causes.
    worn.clear();

    card->dressButton->onClick.Emit();
    EXPECT_TRUE(app::ViewMamager::instance->JumpToDress) << "the next back press shows the dressing view";
    EXPECT_TRUE(worn.empty()) << "the members go on one frame later";
    Step();
    ASSERT_EQ(worn.size(), 3u);
    EXPECT_EQ(worn[0].item->dressupID, 2401);
    EXPECT_EQ(worn[1].item->dressupID, 2402);
    EXPECT_EQ(worn[2].item->dressupID, 2403);
    EXPECT_EQ(doll->FindChild("bag"), nullptr) << "extra parts are cleared";
    EXPECT_NE(doll->FindChild("clothes"), nullptr);
    EXPECT_EQ(TipShown(), "worn");
}

// The back end refuses the request and stores no callback, so the count stays at 0 and only the
// tip appears.
TEST_F(SuitTest, NoVideoForASuitGrantsNothing) {
    ads.videoReady = false;
    TaoItem* card = Card(Suit(4, 3));
    card->button->onClick.Emit();
    WatchVideo();
    EXPECT_EQ(TipShown(), "no video");
    EXPECT_EQ(Archive::GetPackageAdsTimes("4"), 0);
    EXPECT_FALSE(windows.coinBonus->IsOpen());
}

}  // namespace
