#include <gtest/gtest.h>

#include "cathouse/core/PUX_MainPanelCtr.h"
#include "cathouse/features/AirDropPanel.h"
#include "cathouse/features/RewardPanelFixture.h"

namespace cathousetest {
namespace {

using PUX_Cat::AirDropGiftKind;
using PUX_Cat::AirDropPanel;
using PUX_Cat::PUX_PanelType;
using Types = std::vector<PUX_PanelType>;

constexpr const char* kAir = "PUX_GameManager/AirDropPanel/BG/";
constexpr const char* kHigh = "PUX_GameManager/HighAirDropPanel/BG/";

// Gift boxes hold a cat drawn from the best cat, so the player has reached level 5; no box is
// waiting for a cell yet.
class AirDropPanelTest : public RewardPanelFixture {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetInt("PUX_CubeMaxLv", 5);
        engine::PlayerPrefs::SetInt("PUX_AirFlowItem", 0);
        engine::PlayerPrefs::SetInt("PUX_HighAirFlowItem", 0);
    }

    static AirDropPanel& Panel() { return *Find("PUX_GameManager/AirDropPanel")->GetComponent<AirDropPanel>(); }
    // Seeds the board's source so that the next coin flip of the panel gives `gift`.
    static void Rig(AirDropGiftKind gift) {
        for (unsigned seed = 1;; ++seed) {
            Board().SeedRandom(seed);
            if ((Board().Random(1, 100) > 50) != (gift == AirDropGiftKind::Item)) continue;
            Board().SeedRandom(seed);
            return;
        }
    }
    // Ends the carrier's wait, lets it fly in and taps it.
    void TapTheCarrier() {
        const std::string carrier = "PUX_GameManager/MainPanel/UI/CatAir";
        PUX_Cat::CatAir& air = *Find("PUX_GameManager/MainPanel")->GetComponent<PUX_Cat::PUX_MainPanelCtr>()->catAir;
        air.timer = air.timeCalc;
        Step(60);
        ASSERT_TRUE(Find(carrier)->ActiveInHierarchy());
        Click(carrier);
        Step(30);
        ASSERT_EQ(Stack().back(), PUX_PanelType::AirDrop);
    }
    static int Boxes() {
        int boxes = 0;
        for (int i = 0; i < 12; ++i) boxes += Cell(i).IsSurprise() ? 1 : 0;
        return boxes;
    }
};

TEST(AirDropGift, APlayerShortOfTheNextCatGetsEarningsAndAFreeBoardBoxesOrACoinFlip) {
    struct Case {
        bool afford;
        int freeCells;
        int flip;
        AirDropGiftKind gift;
    };
    const Case cases[] = {
        {false, 12, 100, AirDropGiftKind::Times}, {true, 5, 1, AirDropGiftKind::Item},
        {true, 4, 50, AirDropGiftKind::Times},    {true, 4, 51, AirDropGiftKind::Item},
        {true, 0, 100, AirDropGiftKind::Item},    {true, 0, 1, AirDropGiftKind::Times},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AirDropPanel::ChooseGift(c.afford, c.freeCells, c.flip), c.gift)
            << c.afford << " " << c.freeCells << " " << c.flip;
}

TEST_F(AirDropPanelTest, TheCarrierOpensTheAirdropWhoseBoxesFillFreeCellsAndWaitOnAFullBoard) {
    Enter();
    TapTheCarrier();
    Game().SetDiamond(2);
    Click(std::string(kAir) + "GetButton");
    EXPECT_EQ(tips, std::vector<std::string>{Text(6009)});
    PressBack();
    Step(40);

    // Four free cells: four boxes land.
    Game().SetDiamond(3);
    Rig(AirDropGiftKind::Item);
    TapTheCarrier();
    ASSERT_EQ(Panel().Gift(), AirDropGiftKind::Item);
    EXPECT_EQ(TextOf(std::string(kAir) + "des"), Text(2044));
    const int waiting = Game().AirOverFlow();
    Click(std::string(kAir) + "GetButton");
    EXPECT_EQ(Game().Diamond(), 0);
    EXPECT_EQ(Boxes(), 4);
    EXPECT_EQ(Game().AirOverFlow(), waiting);
    EXPECT_EQ(waiting, 0);
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    Step(40);

    // A full board: the next four all wait for a cell, and a freed cell takes one.
    Rig(AirDropGiftKind::Item);
    TapTheCarrier();
    ASSERT_EQ(Panel().Gift(), AirDropGiftKind::Item);
    Click(std::string(kAir) + "AdsGetButton");
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    WatchVideo();
    EXPECT_EQ(Game().AirOverFlow(), waiting + 4);
    Cell(0).SetUpNull();
    EXPECT_EQ(Game().AirOverFlow(), waiting + 3);
    EXPECT_TRUE(Cell(0).IsSurprise());
}

TEST_F(AirDropPanelTest, FiveFoldEarningsStackAndRunDownASecondAtATimeWhileTheSceneRuns) {
    Enter();
    Game().SetCoin(0);  // cannot afford the next cat: always earnings
    Game().SetDiamond(6);
    for (int i = 0; i < 2; ++i) {
        TapTheCarrier();
        ASSERT_EQ(Panel().Gift(), AirDropGiftKind::Times);
        EXPECT_EQ(TextOf(std::string(kAir) + "des"), Text(2043));
        const int before = Game().EarningsTimes();
        Click(std::string(kAir) + "GetButton");
        // A counter that stood at 0 loses its first second on the next frame.
        EXPECT_GE(Game().EarningsTimes(), before + 59);
        EXPECT_LE(Game().EarningsTimes(), before + 60);
        Step(40);
    }
    EXPECT_GT(Game().EarningsTimes(), 110);
    EXPECT_EQ(Game().EarningsTemp(), 5);
    const int left = Game().EarningsTimes();
    Step(60);
    EXPECT_EQ(Game().EarningsTimes(), left - 1);

    // Time away spends none of it.
    Quit();
    clock->Advance(std::chrono::hours(5));
    Enter();
    EXPECT_GE(Game().EarningsTimes(), left - 2);
    Game().SetEarningsTimes(1);
    Step(130);
    EXPECT_EQ(Game().EarningsTimes(), 0);
    EXPECT_EQ(Game().EarningsTemp(), 1);
}

TEST_F(AirDropPanelTest, AHighBoxOpensTheHighAirdropOneBoxFreeOrEightGrandOnesForAVideo) {
    Enter();
    ASSERT_TRUE(Board().CreateItem(1));
    Cell(1).SetInsSurpriseHigh(Board().surprise3, false);
    ASSERT_TRUE(Cell(1).IsSurprise());
    Step(30);  // the box has dropped into its cell
    Game().SetHighAirCount(3);
    Game().SetHighAirOverFlow(0);
    Click(CatPath(1));
    Step(30);
    ASSERT_EQ(Stack().back(), PUX_PanelType::HighAir);
    EXPECT_FALSE(Find(std::string(kHigh) + "Close")->ActiveSelf());
    EXPECT_EQ(TextOf(std::string(kHigh) + "titleTxt"), Text(6026));
    Click(std::string(kHigh) + "GetReward");
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    EXPECT_EQ(Game().HighAirCount(), 0);
    EXPECT_EQ(Game().HighAirOverFlow(), 0);
    EXPECT_EQ(Boxes(), 1);

    // Eight grand boxes for a video: the two free cells take two, six wait.
    PUX_Cat::PanelController::Instance().GotoPanel(PUX_PanelType::HighAir);
    Step(30);
    Click(std::string(kHigh) + "GetADSReward");
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    WatchVideo();
    EXPECT_EQ(Game().HighAirOverFlow(), 6);
    EXPECT_EQ(Boxes(), 3);
}

}  // namespace
}  // namespace cathousetest
