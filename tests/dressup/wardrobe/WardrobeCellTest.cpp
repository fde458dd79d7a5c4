/*
 * Tests a single wardrobe cell: whether it starts locked, how a video unlocks it, and how taps put
 * an item on or take it off. Cells are made through the factory and tapped through their buttons;
 * results are read from the cell, from the slot table behind Registered, and from the worn list of
 * the fixture. State reads the opposite way to what one may expect: it is true while the cell is
 * not selected and false while its item is worn. Cat items follow their own rule, the highest cat
 * level, instead of videos.
 */
#include <gtest/gtest.h>

#include "dressup/economy/RewardWindow.h"
#include "dressup/wardrobe/WardrobeFixture.h"
#include "platform/io/PlayerPrefs.h"

using namespace dressup;

namespace {

using Category = BigEquipTypeID;

class WardrobeCellTest : public dressuptest::WardrobeFixture {};

TEST_F(WardrobeCellTest, ItemUnlockedInAnEarlierRunStartsUnlocked) {
    // Written before any cell is made, because the lock state is checked right after creation.
    // Only the entry with the same id opens a cell: 1203 is listed, 1204 is not.
    WriteData("BodyJsonSave/BodyItemSave.json", R"([{"dressupID":1203,"BigEquipTypeID":8}])");
    BodySmallItem* unlockedBefore = Cell(Item(1203, Category::上衣, 0));
    BodySmallItem* neverUnlocked = Cell(Item(1204, Category::上衣, 0));
    // An unlock value of 2 marks an item bought with diamonds, 0 one priced in gold; both start
    // locked.
    BodySmallItem* diamondItem = Cell(Item(1205, Category::上衣, 2));
    EXPECT_FALSE(unlockedBefore->IsLocked());
    EXPECT_TRUE(neverUnlocked->IsLocked());
    EXPECT_TRUE(diamondItem->IsLocked());
    EXPECT_EQ(diamondItem->BuyType(), CoinType::Diamond);
    EXPECT_EQ(neverUnlocked->BuyType(), CoinType::Gold);
}

TEST_F(WardrobeCellTest, LockedCellOffersAVideoThenUnlocksShowsAndWearsTheItem) {
    BodySmallItem* cell = Cell(Item(1203, Category::上衣, 0));
    Tap(cell);
    EXPECT_TRUE(AdsTipWindow::Instance->IsOpen());
    EXPECT_EQ(ads.asked, 0) << "the offer comes first";
    // Only requests the video. The fixture holds the reward back, so the checks below see the time
    // while it plays: still locked, not selected, not worn, not saved.
    WatchVideo();
    EXPECT_EQ(ads.asked, 1);
    EXPECT_EQ(ads.placement, "DefaultRewardedVideo");
    EXPECT_TRUE(cell->IsLocked());
    EXPECT_TRUE(cell->State);
    EXPECT_TRUE(worn.empty()) << "nothing is put on while the video plays";
    // Slot 8 is the number of this category, which Item uses as the slot when none is given.
    EXPECT_EQ(Registered(8), nullptr);
    EXPECT_FALSE(std::filesystem::exists(DataPath("BodyJsonSave/BodyItemSave.json")));

    ASSERT_TRUE(ads.reward);
    // Everything that follows happens inside this call, so no frame is needed before the checks.
    ads.reward();
    EXPECT_FALSE(cell->IsLocked());
    EXPECT_FALSE(AdsTipWindow::Instance->IsOpen());
    EXPECT_TRUE(dressup::RewardWindow::Current()->IsOpen());
    EXPECT_EQ(dressup::RewardWindow::Current()->rewardIcon->GetSprite(), cell->childImage->GetSprite());
    ASSERT_EQ(worn.size(), 1u) << "a won item is put on at once";
    EXPECT_EQ(worn[0].item->dressupID, 1203);
    EXPECT_EQ(worn[0].doll, doll);
    EXPECT_EQ(Registered(8), cell);
    const std::string saved = ReadData("BodyJsonSave/BodyItemSave.json");
    // The first and last match are the same only if the id occurs once. Both searches also agree
    // when the id is absent, so the next line rules that out.
    EXPECT_EQ(saved.find("1203"), saved.rfind("1203")) << "written once: " << saved;
    EXPECT_NE(saved.find("1203"), std::string::npos);
    EXPECT_EQ(CountTracked("PopularProduct_上衣_1203"), 1);
    EXPECT_EQ(CountTracked("GameEvent_FirstWatchAds"), 1);
    ASSERT_EQ(CountTracked("sanjian"), 1);
    for (const auto& event : engine::EventLog::Events()) {
        if (event.name != "sanjian") continue;
        // The value is the category number and the item id joined by an underscore: 8 and 1203
        // give "8_1203".
        EXPECT_EQ(event.props.value("sanjian_shangyi", ""), "8_1203");
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rewardAdsCount"), 1);
}

// When the request is refused the cell keeps its lock and the offer stays open behind the tip,
// until the back key closes it.
TEST_F(WardrobeCellTest, NoVideoReadyShowsTheTipAndKeepsTheLockAndTheOffer) {
    ads.videoReady = false;
    BodySmallItem* cell = Cell(Item(1203, Category::上衣, 0));
    Tap(cell);
    WatchVideo();
    EXPECT_EQ(TipShown(), "no video");
    EXPECT_TRUE(AdsTipWindow::Instance->IsOpen());
    EXPECT_TRUE(cell->IsLocked());
    EXPECT_TRUE(cell->State);
    EXPECT_TRUE(worn.empty());
    // The back key still closes the offer.
    dressup::EventManager::Instance().OnAndroidReturn();
    EXPECT_FALSE(AdsTipWindow::Instance->IsOpen());
}

// Both tops use slot 8 and the skirt slot 5, so putting on the second top frees only the first.
TEST_F(WardrobeCellTest, WearingBOfTheSameSlotDeselectsA) {
    BodySmallItem* a = Cell(Item(1201, Category::上衣));
    BodySmallItem* b = Cell(Item(1202, Category::上衣));
    BodySmallItem* skirt = Cell(Item(1501, Category::半身裙));
    Tap(a);
    Tap(skirt);
    EXPECT_EQ(Registered(8), a);
    EXPECT_FALSE(a->State);
    EXPECT_EQ(a->background->GetSprite(), a->selectImage);

    Tap(b);
    EXPECT_TRUE(a->State);
    EXPECT_EQ(a->background->GetSprite(), a->noSelectImage);
    EXPECT_FALSE(b->State);
    EXPECT_EQ(b->background->GetSprite(), b->selectImage);
    EXPECT_EQ(Registered(8), b);
    EXPECT_EQ(Registered(5), skirt) << "another slot is not touched";
    // The top, the skirt and the second top; deselecting the first top adds no entry.
    ASSERT_EQ(worn.size(), 3u);
    EXPECT_EQ(worn.back().item->dressupID, 1202);
}

// Both cells share one record. The newer cell takes over the slot, and the older one must be
// deselected without taking the part off, since the same item is still worn.
TEST_F(WardrobeCellTest, SecondCellOfTheSameItemTakesTheSlotAndLeavesThePartOn) {
    auto socks = Item(1801, Category::袜子);
    BodySmallItem* fromTable = Cell(socks);
    BodySmallItem* fromSuit = Cell(socks);
    // Held by a reference that turns empty when the node is destroyed, so a part removed by
    // mistake is noticed after the frame.
    engine::Ref<engine::Node> part = Part("socks", socks);
    Tap(fromTable);
    Tap(fromSuit);
    Step();
    EXPECT_TRUE(fromTable->State);
    EXPECT_FALSE(fromSuit->State);
    EXPECT_EQ(Registered(socks->SmallEquipType), fromSuit);
    EXPECT_TRUE(part) << "the item is still worn, from the other cell";
}

TEST_F(WardrobeCellTest, TakingOffRemovesThePartExceptThePermanentOnes) {
    struct Case {
        const char* what;
        Category category;
        const char* partName;
        bool cellLetsGo;
        bool partStays;
    };
    // The last two columns are separate results. The coat shows why: its cell is deselected and
    // its slot freed, yet the clothes part stays. For hair, body and face the second tap changes
    // nothing at all.
    const Case cases[] = {
        {"socks come off", Category::袜子, "socks", true, false},
        {"a coat on the permanent clothes part stays on the doll", Category::外套, "clothes", true, true},
        {"front hair never comes off", Category::刘海, "FrontHair", false, true},
        {"back hair never comes off", Category::后头发, "backHair", false, true},
        {"the body never comes off", Category::身体, "body", false, true},
        {"facial features never come off", Category::五官, "face", false, true},
    };
    int id = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto item = Item(++id, c.category);
        BodySmallItem* cell = Cell(item);
        engine::Ref<engine::Node> part = Part(c.partName, item);
        Tap(cell);
        ASSERT_FALSE(cell->State);
        // A second tap on the selected cell asks to take the item off; the frame after it lets the
        // removal finish.
        Tap(cell);
        Step();
        EXPECT_EQ(cell->State, c.cellLetsGo);
        EXPECT_EQ(Registered(item->SmallEquipType) == nullptr, c.cellLetsGo);
        EXPECT_EQ(cell->background->GetSprite(), c.cellLetsGo ? cell->noSelectImage : cell->selectImage);
        EXPECT_EQ(static_cast<bool>(part), c.partStays);
        // A part that survived is removed at once, so the next case does not start with it on the
        // doll.
        if (part) engine::Object::DestroyImmediate(part.Get());
    }
}

TEST_F(WardrobeCellTest, CatItemFollowsTheHighestCatLevel) {
    // The id of a cat item is also the level it needs: at level 4 item 5 is blacked out and
    // masked, at level 5 it opens.
    engine::PlayerPrefs::SetInt("PUX_CubeMaxLv", 4);
    BodySmallItem* cell = Cell(Item(5, Category::Cat, 0));
    engine::Node* level = cell->GetNode()->FindChild("lv");
    EXPECT_EQ(cell->childImage->color, engine::Color::Black());
    EXPECT_TRUE(cell->mask->GetNode()->ActiveSelf());
    EXPECT_FALSE(cell->lockImage->GetNode()->ActiveSelf());
    EXPECT_FALSE(level->ActiveSelf());
    Tap(cell);
    EXPECT_EQ(TipShown(), "cat level 5 unlocks it");
    EXPECT_TRUE(worn.empty());
    EXPECT_EQ(ads.asked, 0) << "cats are earned in the cat house, not by videos";

    engine::PlayerPrefs::SetInt("PUX_CubeMaxLv", 5);
    // The raised level is checked on a newly made cell, not on the one made at level 4.
    cell = Cell(Item(5, Category::Cat, 0));
    level = cell->GetNode()->FindChild("lv");
    EXPECT_EQ(cell->childImage->color, engine::Color::White());
    EXPECT_FALSE(cell->mask->GetNode()->ActiveSelf());
    EXPECT_FALSE(cell->IsLocked());
    ASSERT_TRUE(level->ActiveSelf());
    EXPECT_EQ(level->FindChild("Text")->GetComponent<engine::Text>()->GetText(), "5");
    Tap(cell);
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0].item->dressupID, 5);
}

// A stored level of 80 counts as 50, so cat 50 is open while 51 stays masked.
TEST_F(WardrobeCellTest, CatLevelIsCappedAtFifty) {
    engine::PlayerPrefs::SetInt("PUX_CubeMaxLv", 80);
    EXPECT_FALSE(Cell(Item(50, Category::Cat, 0))->mask->GetNode()->ActiveSelf());
    EXPECT_TRUE(Cell(Item(51, Category::Cat, 0))->mask->GetNode()->ActiveSelf());
}

// Facial features are split by id, so 1100 and 1101 get different keys although the category is
// the same. A cat item has no key and yields an empty string.
TEST_F(WardrobeCellTest, UnlockPropertyKeysByCategory) {
    struct Case {
        int id;
        Category category;
        const char* key;
    };
    const Case cases[] = {{1100, Category::五官, "sanjian_wuguan1"}, {1101, Category::五官, "sanjian_wuguan2"},
                          {1203, Category::上衣, "sanjian_shangyi"}, {2301, Category::背景, "sanjian_beijing"},
                          {5, Category::Cat, ""}};
    for (const Case& c : cases) EXPECT_EQ(BodySmallItem::UnlockPropertyKey(*Item(c.id, c.category)), c.key) << c.id;
}

}  // namespace
