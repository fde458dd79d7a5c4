/*
 * Runs the loaders of JsonManager on small tables written by the tests and checks what reaches
 * DataManager, ItemFactory and the wardrobe pages. A page has to be registered for its category
 * before a load, since the cells become its children. ResetSingletons stands for a new start of
 * the game; the page nodes are kept by the fixture, so they must be registered again afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dressup/DressupFixture.h"
#include "dressup/data/Archive.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/JsonManager.h"
#include "dressup/room/RoomSmallItem.h"
#include "dressup/wardrobe/BodySmallItem.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/wardrobe/WardrobeTemplates.h"
#include "platform/core/Node.h"

using namespace dressup;

namespace {

// Puts the brackets on lines of their own and a comma after each row but the last: rows a and b
// give "[", "a,", "b", "]" on four lines.
std::string Table(const std::vector<std::string>& rows) {
    std::string text = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) text += "\n" + rows[i] + (i + 1 < rows.size() ? "," : "");
    return text + "\n]";
}

// The category fills both type fields. A show of 0 keeps the item off its page until something
// grants it, and an unlock of 0 gives it a locked cell: Item(1003, 8, 1, 0) is visible but locked.
std::string Item(int id, int category, int show, int unlock = 1) {
    return "{\"dressupID\":" + std::to_string(id) + ",\"BigEquipTypeID\":" + std::to_string(category) +
           ",\"isShowStore\":" + std::to_string(show) + ",\"SmallEquipType\":" + std::to_string(category) +
           ",\"isUnlock\":" + std::to_string(unlock) + "}";
}

class LoadersTest : public dressuptest::DressupFixture {
protected:
    // Rows of category 8 land on the tops page and room rows of category 15 on the furniture page.
    void SetUp() override {
        RegisterWardrobeTemplates();
        tops = engine::Node::Create("TopsPage");
        DataManager::Instance().GridEquipToTransform()[BigEquipTypeID::上衣] = tops;
        furniture = engine::Node::Create("FurniturePage");
        DataManager::Instance().RoomGridEquipToTransform()[RoomEquipTypeID::家具] = furniture;
    }
    // Ids come in child order, so comparing the result checks the order on the page as well as the
    // content.
    std::vector<int> PageIds(engine::Node* page) const {
        std::vector<int> ids;
        for (int i = 0; i < page->ChildCount(); ++i)
            if (auto* cell = page->GetChild(i)->GetComponent<BodySmallItem>()) ids.push_back(cell->MyDataFormJson->dressupID);
        return ids;
    }
    JsonManager& json = JsonManager::Instance();
    engine::Node* tops = nullptr;
    engine::Node* furniture = nullptr;
};

TEST_F(LoadersTest, TableWithOnlyItsBracketsLoadsNothing) {
    PutResource("total_dressup.txt", "[\n]");
    PutResource("total_room.txt", "[\n]");
    Run(json.InitTotalDress());
    Run(json.InitTotalRoom());
    EXPECT_TRUE(DataManager::Instance().BodyJson().Empty());
    EXPECT_TRUE(DataManager::Instance().RoomJson().Empty());
    EXPECT_EQ(tops->ChildCount(), 0);
    EXPECT_TRUE(ItemFactory::Instance().BodySmallItems.empty());
}

TEST_F(LoadersTest, HiddenItemGetsACellSecondInItsPageOnceAnOwnedSuitHoldsIt) {
    PutResource("total_dressup.txt", Table({Item(1001, 8, 1), Item(1002, 8, 0), Item(1003, 8, 1, 0)}));
    WriteData("BodyJsonSave/TaoSave.json", R"([{"packageId":5,"dressType":0,"group":{"itemId":[1002,4444],"type":[0,0]}}])");
    Run(json.InitTotalDress());
    EXPECT_EQ(PageIds(tops), (std::vector<int>{1001, 1003}));
    // Runs after the table load, when 1002 is a known row and 4444 is not.
    Run(json.InitAlreadyTao());
    EXPECT_EQ(PageIds(tops), (std::vector<int>{1001, 1002, 1003})) << "the unknown id 4444 is skipped";

    // This list follows the order in which cells were made, not their place on the page: 1001,
    // 1003, then 1002, which came with the suit. The page shows 1001, 1002, 1003.
    auto cells = ItemFactory::Instance().BodySmallItemsDic[BigEquipTypeID::上衣];
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(cells[0]->IsLocked());
    EXPECT_TRUE(cells[1]->IsLocked()) << "1003 is locked until a video unlocks it";
}

TEST_F(LoadersTest, ItemUnlockedEarlierStartsUnlockedAndUnlockIsWrittenOnce) {
    PutResource("total_dressup.txt", Table({Item(1003, 8, 1, 0)}));
    Run(json.InitTotalDress());
    auto* cell = ItemFactory::Instance().BodySmallItems.at(0).Get();
    ASSERT_TRUE(cell->IsLocked());
    cell->OnClickBuySucceed();
    // The second success must not add a second record, hence the one owned item below.
    cell->OnClickBuySucceed();
    EXPECT_FALSE(cell->IsLocked());
    EXPECT_EQ(DataManager::Instance().AlreadyBody().size(), 1u);

    ResetSingletons();
    DataManager::Instance().GridEquipToTransform()[BigEquipTypeID::上衣] = tops;
    Run(json.InitTotalDress());
    EXPECT_FALSE(ItemFactory::Instance().BodySmallItems.back()->IsLocked());
}

TEST_F(LoadersTest, RatingRewardItemsAppearOnlyOnceTheRatingWasAccepted) {
    PutResource("total_dressup.txt", Table({Item(1001, 8, 1), Item(2213, 8, 0), Item(2230, 8, 0)}));
    Run(json.InitTotalDress());
    EXPECT_EQ(PageIds(tops), (std::vector<int>{1001}));
    Archive::SetIsGood();
    // No new load is needed. The order fits each reward going in at the second place: 2213 first,
    // then 2230, which pushes 2213 back.
    EXPECT_EQ(PageIds(tops), (std::vector<int>{1001, 2230, 2213}));

    ResetSingletons();
    // The page still holds the cells of the first start, which would be counted with the new ones.
    // Going from the last child down keeps the remaining indexes valid while children disappear.
    for (int i = tops->ChildCount() - 1; i >= 0; --i) engine::Object::DestroyImmediate(tops->GetChild(i));
    DataManager::Instance().GridEquipToTransform()[BigEquipTypeID::上衣] = tops;
    Run(json.InitTotalDress());
    EXPECT_EQ(PageIds(tops).size(), 3u) << "a later start shows the reward while loading";
}

TEST_F(LoadersTest, RoomItemsFillTheirPageAndHiddenOnesWaitForASuit) {
    PutResource("total_room.txt",
                Table({R"({"dressupId":501,"categoryId":15,"isShow":1})", R"({"dressupId":502,"categoryId":15,"isShow":0})",
                       R"({"dressupId":503,"categoryId":99,"isShow":1})"}));
    Run(json.InitTotalRoom());
    // The table keeps all three rows, though only 501 gets a cell: 502 is hidden and 503 has no
    // page.
    EXPECT_EQ(DataManager::Instance().RoomJson().Size(), 3u);
    ASSERT_EQ(furniture->ChildCount(), 1) << "a category without a page gets no cells";
    EXPECT_EQ(furniture->GetChild(0)->GetComponent<RoomSmallItem>()->MyDataFormJson->dressupId, 501);
}

}  // namespace
