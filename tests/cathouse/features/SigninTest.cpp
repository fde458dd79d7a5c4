/*
 * Checks the seven-day sign-in calendar against a clock the tests set themselves: what a claim
 * pays, which day comes next and when a claim is offered at all. The calendar's state is read in
 * three places that must agree, namely the panel's CanClaim, the game's stored index and the tiles
 * on screen. One test plays eight days through in order, one writes a last claim straight into the
 * preferences and starts the game at a chosen local time, and one claims through a video. The
 * clock has to be set before Enter, since the offer is worked out for the time at which the game
 * starts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "cathouse/core/EventCenter.h"
#include "cathouse/features/DailyFixture.h"
#include "cathouse/features/SigninPanel.h"
#include "platform/io/PlayerPrefs.h"

namespace cathousetest {
namespace {

using namespace std::chrono;
using PUX_Cat::PUX_PanelType;
using PUX_Cat::SigninPanel;

class SigninTest : public DailyFixture {
protected:
    static constexpr const char* kBG = "PUX_GameManager/SigninPanel/BG/";
    // Indexed by day from 1 to 7; the 0 in front only fills the unused place.
    static constexpr int kRewards[8] = {0, 10, 15, 20, 25, 30, 40, 60};

    static SigninPanel& Panel() {
        return *engine::SceneManager::Find("PUX_GameManager/SigninPanel")->GetComponent<SigninPanel>();
    }
    // The first day whose tile is not claimed.
    static int ShownNext() {
        for (int day = 1; day <= SigninPanel::kDays; ++day)
            if (!Panel().Item(day)->Tile()->Find("yet")->ActiveSelf()) return day;
        // No day is 0, so a calendar with every tile claimed cannot be mistaken for a real next
        // day.
        return 0;
    }
    // Sets the wall clock to a local date-time at the clock's offset.
    void At(int month, int day, int hour, int minute = 0) {
        // UTC is local time minus the offset: March 1, 19:30 at -5 hours is set as March 2, 00:30
        // UTC. The offset is read from the clock, so SetUtcOffset has to come before this call.
        clock->Set(sys_days(year(2026) / month / day) + hours(hour) + minutes(minute) - clock->UtcOffset({}));
    }
};

TEST_F(SigninTest, SevenDaysAreClaimedInTurnOncePerDayAndTheCycleStartsAgain) {
    int diamonds = 0;
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(day);
        // The eighth day is the first of a new cycle, so the claims add up to 200 over seven days
        // and 210 after the eighth.
        const int expected = day == 8 ? 1 : day;
        Enter();
        std::vector<bool> signs;
        PUX_Cat::EventCenter::AddListener(PUX_Cat::EventType::Sign, PUX_Cat::CallBack<bool>([&](bool b) { signs.push_back(b); }));
        Open(PUX_PanelType::Signin);
        ASSERT_TRUE(Panel().CanClaim());
        EXPECT_EQ(ShownNext(), expected);
        EXPECT_TRUE(Panel().Item(expected)->Tile()->Find("sunImg")->ActiveSelf());
        EXPECT_TRUE(Shown(std::string(kBG) + "Button/Signin"));
        EXPECT_FALSE(Shown(std::string(kBG) + "Des"));
        Click(std::string(kBG) + "Button/Signin");
        diamonds += kRewards[expected];
        EXPECT_EQ(Game().Diamond(), diamonds);
        EXPECT_FALSE(Panel().CanClaim());
        // Exactly one broadcast, carrying false, is expected from the claim; a second one would
        // make the vector longer.
        EXPECT_EQ(signs, std::vector<bool>{false});
        EXPECT_FALSE(Shown(std::string(kBG) + "Button"));
        EXPECT_TRUE(Shown(std::string(kBG) + "Des"));
        // After the seventh claim the calendar shows day 1 as the next, for tomorrow.
        EXPECT_EQ(ShownNext(), expected == 7 ? 1 : expected + 1);
        Quit();

        // Once a day: starting again the same day offers nothing.
        Enter();
        EXPECT_FALSE(Panel().CanClaim());
        EXPECT_EQ(Game().Diamond(), diamonds);
        Quit();
        // One day on is a new calendar day but less than two whole days away, so the cycle
        // continues.
        clock->Advance(hours(24));
    }
}

TEST_F(SigninTest, TheNextClaimFollowsTheCalendarDayAndTwoWholeDaysAwayStartTheCycleAgain) {
    struct Case {
        const char* what;
        int index;            // the day to claim next
        int claimedAt[3];     // month, day, hour of the last claim (local)
        int offsetHours;      // the time zone of the next start
        int startAt[4];       // month, day, hour, minute of the next start (local)
        bool claimable;
        int next;
    };
    // Availability goes by local date, the reset by hours passed. 47 hours cross two midnights and
    // still keep day 3, while 49 exceed 48 and go back to day 1. Flying east, March 2, 07:00 at +9
    // is the very instant of the claim, March 1, 22:00 at offset 0, yet the later date allows a
    // claim. Flying west, half an hour has passed, but the date is earlier and nothing is offered.
    const Case cases[] = {
        {"23:50 then 00:10", 2, {3, 1, 23}, 0, {3, 2, 0, 10}, true, 2},
        {"47 hours on", 3, {3, 1, 8}, 0, {3, 3, 7, 0}, true, 3},
        {"49 hours on", 3, {3, 1, 8}, 0, {3, 3, 9, 0}, true, 1},
        {"later the same day", 4, {3, 1, 8}, 0, {3, 1, 22, 0}, false, 4},
        {"a clock set back a day", 4, {3, 5, 8}, 0, {3, 4, 9, 0}, false, 4},
        {"a clock set back a week", 4, {3, 9, 8}, 0, {3, 2, 9, 0}, false, 4},
        {"flown west into yesterday", 5, {3, 2, 0}, -5, {3, 1, 19, 30}, false, 5},
        {"flown east into tomorrow", 5, {3, 1, 22}, 9, {3, 2, 7, 0}, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case writes both the index and the last claim, so none depends on what the case
        // before it left behind.
        engine::PlayerPrefs::SetInt("PUX_SigninIndex", c.index);
        char claimed[32];
        std::snprintf(claimed, sizeof claimed, "%02d/%02d/2026 %02d:00:00", c.claimedAt[0], c.claimedAt[1], c.claimedAt[2]);
        engine::PlayerPrefs::SetString("PUX_LastSignin", claimed);
        clock->SetUtcOffset(hours(c.offsetHours));
        At(c.startAt[0], c.startAt[1], c.startAt[2], c.startAt[3]);
        Enter();
        EXPECT_EQ(Panel().CanClaim(), c.claimable);
        EXPECT_EQ(Game().SiginIndex(), c.next);
        EXPECT_EQ(ShownNext(), c.next);
        Quit();
        clock->SetUtcOffset(hours(0));
    }
}

TEST_F(SigninTest, TheVideoClaimPaysTwiceTheDayAndNoVideoChangesNothing) {
    Enter(engine::AdsMode::Never);
    Open(PUX_PanelType::Signin);
    Click(std::string(kBG) + "Button/AdsSignin");
    EXPECT_EQ(toasts, std::vector<std::string>{"No video right now. Please try again later."});
    EXPECT_TRUE(Panel().CanClaim());
    EXPECT_EQ(Game().Diamond(), 0);
    Quit();

    Enter(engine::AdsMode::Always);
    Open(PUX_PanelType::Signin);
    Click(std::string(kBG) + "Button/AdsSignin");
    WatchVideo();
    // Day 1 pays 10, so the video claim pays 20, and the index still moves by a single day.
    EXPECT_EQ(Game().Diamond(), 2 * kRewards[1]);
    EXPECT_EQ(Game().SiginIndex(), 2);
    EXPECT_FALSE(Panel().CanClaim());
    EXPECT_EQ(Stack(), (std::vector<PUX_PanelType>{PUX_PanelType::Main, PUX_PanelType::Signin}));
}

}  // namespace
}  // namespace cathousetest
