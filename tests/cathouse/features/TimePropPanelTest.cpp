/*
 * Drives the panel that sells hours of income for diamonds, comparing each row's reward, price and
 * text with the board's income per second. Tests put cats on the board or store them as
 * preferences, open the panel from the side menu and press the buy buttons. Some first place a
 * replacement table in front of the shipped resources, which has to happen before Enter. The
 * helpers read the live rows from the data manager, so they are of use only once the panel has
 * been opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/TimePropItem.h"
#include "cathouse/features/RewardPanelFixture.h"
#include "support/ScreenProblems.h"

namespace cathousetest {
namespace {

using PUX_Cat::PUX_PanelType;

// Ends in a slash, as RowPath's result does, so a child's name can be appended directly.
constexpr const char* kPanel = "PUX_GameManager/TimePropPanel/BG/";
constexpr std::int64_t kHour = 3600;

class TimePropPanelTest : public RewardPanelFixture {
protected:
    // Slides the side menu out, as the player does, and taps its time-prop button.
    void Open() {
        const std::string menu = "PUX_GameManager/MainPanel/UI/Menu/BG";
        // A negative x means the menu is still off to the side. When it is already out, as on a
        // second Open in the same session, the slide button is left alone.
        if (Find(menu)->GetComponent<engine::RectTransform>()->AnchoredPosition().x < 0) {
            Click(menu + "/LeftButton");
            Step(20);
        }
        Click(menu + "/Image/TimeItemButton");
        Step(40);
        // A failed ASSERT in a helper leaves only the helper; the test that called Open goes on
        // after it.
        ASSERT_EQ(Stack().back(), PUX_PanelType::TimeProp);
    }
    void Close() {
        Click(std::string(kPanel) + "Close");
        Step(40);
    }
    // Hands out the data manager's own list by reference, not a copy; the rows stay owned by it.
    static std::vector<std::unique_ptr<PUX_Cat::TimePropItem>>& Rows() {
        return PUX_Cat::PUX_DataManager::Instance().TimePropDict();
    }
    // Counts rows from 1, so RowPath(1) belongs to Rows()[0]. Direct uses of Rows() in the tests
    // subtract the one themselves.
    static std::string RowPath(int i) {
        return Rows()[static_cast<std::size_t>(i - 1)]->Row()->Path() + "/";
    }
    static std::string Coins(const engine::BigInteger& value) { return PUX_Cat::PUX_Extension::GetString(value); }

    // Reads the table `name` from `text` in place of the shipped one.
    void UseTable(const std::string& text, const std::string& name = "timeprops") {
        // The mods folder is put ahead of the existing roots, so its file is found first while
        // other resources still come from the old places. The name is given without folder or
        // ending: "timeprops" becomes mods/Table/timeprops.txt.
        const std::filesystem::path mods = DataFolder() / "mods";
        std::filesystem::create_directories(mods / "Table");
        std::ofstream(mods / "Table" / (name + ".txt"), std::ios::binary) << text;
        auto roots = engine::Resources::Roots();
        roots.insert(roots.begin(), mods);
        engine::Resources::SetRoots(roots);
    }

    // Every row lies within the card, grid scale and all.
    static void ExpectRowsOnTheCard() {
        // Corner 0 holds the smallest x and y and corner 2 the largest, so two corners are enough
        // to compare the rectangles. World corners already contain the scale of the parents, and
        // one unit of slack absorbs rounding.
        engine::Vec3 card[4];
        Find("PUX_GameManager/TimePropPanel/BG")->GetComponent<engine::RectTransform>()->GetWorldCorners(card);
        for (auto& row : Rows()) {
            engine::Vec3 corners[4];
            row->Row()->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
            EXPECT_GE(corners[0].x, card[0].x - 1) << row->Index();
            EXPECT_GE(corners[0].y, card[0].y - 1) << row->Index();
            EXPECT_LE(corners[2].x, card[2].x + 1) << row->Index();
            EXPECT_LE(corners[2].y, card[2].y + 1) << row->Index();
        }
    }
};

TEST_F(TimePropPanelTest, RewardsFollowTheIncomeEachTimeThePanelOpensAndAnEmptyBoardPaysNothing) {
    Enter();
    ASSERT_EQ(Board().GetAllCoin(), engine::BigInteger(0));
    Open();
    ASSERT_EQ(Rows().size(), 4u);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Rows()[static_cast<std::size_t>(i - 1)]->Reward(), engine::BigInteger(0));
        EXPECT_EQ(TextOf(RowPath(i) + "BuyButton/coin/Text"), "0");
    }
    // With no income the purchase still goes through: row 1 takes its 20 diamonds, 100 down to 80,
    // and adds 0 coins.
    Game().SetDiamond(100);
    const engine::BigInteger coins = Game().Coin();
    Click(RowPath(1) + "BuyButton");
    EXPECT_EQ(Game().Coin(), coins);
    EXPECT_EQ(Game().Diamond(), 80);
    Close();

    // The cats arrive while the panel is closed, so the new rewards have to come from opening it
    // again.
    ASSERT_TRUE(Board().CreateItem(5));
    ASSERT_TRUE(Board().CreateItem(3));
    const engine::BigInteger perSecond = Board().GetAllCoin();
    ASSERT_GT(perSecond, engine::BigInteger(0));
    Open();
    // Row 1 is worth four hours and the following rows one, two and three days, so row 2 pays
    // 86400 times the income per second.
    const std::int64_t seconds[] = {4 * kHour, 24 * kHour, 48 * kHour, 72 * kHour};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const engine::BigInteger expected = perSecond * engine::BigInteger(seconds[i - 1]);
        EXPECT_EQ(Rows()[static_cast<std::size_t>(i - 1)]->Reward(), expected);
        EXPECT_EQ(TextOf(RowPath(i) + "BuyButton/coin/Text"), Coins(expected));
    }
    EXPECT_EQ(TextOf(RowPath(1) + "Text2"), Text(3411));
    EXPECT_EQ(TextOf(RowPath(2) + "Text2"), "1 day of earnings");
    EXPECT_EQ(TextOf(RowPath(4) + "Text2"), "3 days of earnings");
    EXPECT_EQ(TextOf(RowPath(3) + "BuyButton/diamond/Text"), "120");
    EXPECT_EQ(TextOf(std::string(kPanel) + "titleImg/Text"), Text(2030));
}

TEST_F(TimePropPanelTest, DiamondsBuyTheIncomeShownAndTooFewOnlySaySo) {
    // One level-4 cat gives the board an income, without which the reward checked below would be
    // 0.
    engine::PlayerPrefs::SetInt("PUX_BallLv0", 4);
    Enter();
    Open();
    // Row 2 costs 50, so 49 is the largest amount that must be refused: one tip, and neither
    // diamonds nor coins change.
    Game().SetDiamond(49);
    const engine::BigInteger coins = Game().Coin();
    Click(RowPath(2) + "BuyButton");
    EXPECT_EQ(tips, std::vector<std::string>{Text(6009)});
    EXPECT_EQ(Game().Diamond(), 49);
    EXPECT_EQ(Game().Coin(), coins);

    Game().SetDiamond(50);
    const engine::BigInteger reward = Rows()[1]->Reward();
    ASSERT_GT(reward, engine::BigInteger(0));
    Click(RowPath(2) + "BuyButton");
    EXPECT_EQ(Game().Diamond(), 0);
    // The board's own income may land in the same frames.
    EXPECT_GE(Game().Coin(), coins + reward);
    // The upper bound allows less than ten seconds of board income on top of the reward, enough
    // for the frames of the click but far below a second payout of 86400 seconds.
    EXPECT_LT(Game().Coin(), coins + reward + Board().GetAllCoin() * engine::BigInteger(10));
    // Still the one tip from the refused press, so the successful purchase showed none.
    EXPECT_EQ(tips.size(), 1u);
    EXPECT_EQ(Stack().back(), PUX_PanelType::TimeProp);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PUX_Diamond", -1), 0);
}

TEST_F(TimePropPanelTest, ADaysTextThatIsNoFormatShowsAsItStands) {
    std::ifstream shipped(std::filesystem::path(DRESSCAT_SOURCE_DIR) / "Resources" / "Table" / "language_English.txt");
    std::string english((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const std::string row = "{\"Number\":3412,\"text\":\"{0} day of earnings\"}";
    // Guards the replace below, which would throw if the row were not found.
    ASSERT_NE(english.find(row), std::string::npos);
    // Only the closing brace of the placeholder is dropped. Row 2 then shows the raw text, while
    // row 3, whose text is a different entry, is still filled in.
    english.replace(english.find(row), row.size(), "{\"Number\":3412,\"text\":\"{0 day of earnings\"}");
    UseTable(english, "language_English");
    Enter();
    Open();
    EXPECT_EQ(TextOf(RowPath(2) + "Text2"), "{0 day of earnings");
    EXPECT_EQ(TextOf(RowPath(3) + "Text2"), "2 days of earnings");
}

// The name becomes both the test's suffix and part of the picture's file name, so it must be
// unique and made of letters, digits or underscores.
struct TableCase {
    const char* name;
    const char* table;
    int rows;
};

class TimePropTableTest : public TimePropPanelTest, public ::testing::WithParamInterface<TableCase> {};

// A shorter or longer table shows each of its rows, priced and paid as its text reads, and all of
// them on the card.
TEST_P(TimePropTableTest, ShowsEveryRowItHasAndPaysAsItsTextReads) {
    UseTable(GetParam().table);
    engine::PlayerPrefs::SetInt("PUX_BallLv0", 4);
    Enter();
    Open();
    const int rows = GetParam().rows;
    ASSERT_EQ(static_cast<int>(Rows().size()), rows);
    EXPECT_EQ(Find(std::string(kPanel) + "Grid")->ChildCount(), rows);
    const engine::BigInteger perSecond = Board().GetAllCoin();
    for (int i = 1; i <= rows; ++i) {
        SCOPED_TRACE(i);
        // The worth follows the position in the table, not the Id: the sixth row has Id 9 and
        // still pays five days, 5 * 24 * 3600 = 432000 seconds of income.
        const std::int64_t seconds = i == 1 ? 4 * kHour : (i - 1) * 24 * kHour;
        EXPECT_EQ(Rows()[static_cast<std::size_t>(i - 1)]->Reward(), perSecond * engine::BigInteger(seconds));
        EXPECT_EQ(TextOf(RowPath(i) + "BuyButton/diamond/Text"), std::to_string(10 * i));
        // Row 1 speaks of hours and has a fixed text. From row 2 on the day count is filled in, so
        // rows 4 to 6 share one text entry and still read 3, 4 and 5 days.
        if (i > 1) {
            EXPECT_EQ(TextOf(RowPath(i) + "Text2"), std::to_string(i - 1) + (i == 2 ? " day" : " days") + " of earnings");
        }
    }
    ExpectRowsOnTheCard();
    const std::string shot = std::string("timeprops-") + GetParam().name + ".png";
    Look(shot);
    Game().SetDiamond(1000);
    Click(RowPath(rows) + "BuyButton");
    // Buying the last row leaves 980 diamonds with two rows and 940 with six.
    EXPECT_EQ(Game().Diamond(), 1000 - 10 * rows);
}

// Prices rise by 10 a row because the test expects 10 * i. A new case has to keep that pattern and
// state its own row count.
const TableCase kTables[] = {
    {"TwoRows",
     "[\n{\"Id\":1,\"iconname\":\"timeprop1\",\"text1\":3401,\"text2\":3411,\"diamond\":10},\n"
     "{\"Id\":2,\"iconname\":\"timeprop2\",\"text1\":3402,\"text2\":3412,\"diamond\":20}\n]",
     2},
    // Ids with a gap, and an icon the game has no picture for.
    {"SixRows",
     "[\n{\"Id\":1,\"iconname\":\"timeprop1\",\"text1\":3401,\"text2\":3411,\"diamond\":10},\n"
     "{\"Id\":2,\"iconname\":\"timeprop2\",\"text1\":3402,\"text2\":3412,\"diamond\":20},\n"
     "{\"Id\":3,\"iconname\":\"timeprop3\",\"text1\":3403,\"text2\":3413,\"diamond\":30},\n"
     "{\"Id\":4,\"iconname\":\"timeprop4\",\"text1\":3404,\"text2\":3414,\"diamond\":40},\n"
     "{\"Id\":5,\"iconname\":\"timeprop4\",\"text1\":3404,\"text2\":3414,\"diamond\":50},\n"
     "{\"Id\":9,\"iconname\":\"nosuchpicture\",\"text1\":3404,\"text2\":3414,\"diamond\":60}\n]",
     6},
};

INSTANTIATE_TEST_SUITE_P(RowCounts, TimePropTableTest, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<TableCase>& c) { return std::string(c.param.name); });

TEST_F(TimePropPanelTest, ThePanelInEveryLanguageOnAPhoneAndATablet) {
    const std::pair<engine::SystemLanguage, const char*> languages[] = {
        {engine::SystemLanguage::English, "en"}, {engine::SystemLanguage::ChineseSimplified, "zh-Hans"},
        {engine::SystemLanguage::ChineseTraditional, "zh-Hant"}};
    const std::pair<int, int> screens[] = {{540, 960}, {768, 1024}};
    engine::PlayerPrefs::SetInt("PUX_BallLv0", 12);
    engine::PlayerPrefs::SetInt("PUX_BallLv1", 12);
    for (const auto& [language, tag] : languages) {
        // Set before Enter, so that each of the six sessions starts in its own language and screen
        // size.
        deviceLanguage = language;
        for (const auto& [width, height] : screens) {
            const std::string name =
                std::string("timeprops-") + tag + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
            SCOPED_TRACE(name);
            Enter(30, width, height);
            Open();
            for (int i = 1; i <= 4; ++i) EXPECT_FALSE(TextOf(RowPath(i) + "Text1").empty());
            Look(name);
        }
    }
}

}  // namespace
}  // namespace cathousetest
