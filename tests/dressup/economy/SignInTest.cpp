/*
 * Plays the daily sign-in panel end to end, with a fake device clock and a loopback time service
 * that can agree or disagree. The tests set the moment before Play, wait until the time request is
 * handled, and then read the outcome from the panel, the stored step and the balances. They cover
 * a full claim cycle and its restart, a second claim on one day, replies that yield no usable
 * time, and the way out to the store. Progress is kept in PlayerPrefs, so it carries over when a
 * test calls Play again.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "app/loading/TextManager.h"
#include "app/views/StoreView.h"
#include "app/views/ViewMamager.h"
#include "dressup/economy/SignInFixture.h"

namespace dressuptest {
namespace {

using namespace std::chrono;
using dressup::NetQiandao;
using engine::PlayerPrefs;

// This is a day on the device's calendar, and Local takes off the eight-hour offset. For example,
// 00:30 on 2 March becomes 16:30 UTC on 1 March, so counting days in UTC would fail the midnight
// claims below.
constexpr local_days kDay0{year{2026} / March / 1};

std::string Text(int number) { return app::TextManager::Instance()(number); }

class SignInTest : public SignInFixture {};

TEST_F(SignInTest, ClaimsAdvanceOneStepPerDayOverTheCycleAndRestart) {
    Now(Local(kDay0 + 12h + 30min));
    Play();
    AwaitTime();
    ASSERT_TRUE(Panel().IsOpen()) << "a new day opens the panel by itself";
    EXPECT_FALSE(MaskShown());
    const int coins = Coins();
    Collect();
    EXPECT_EQ(StoredStep(), 0);
    EXPECT_EQ(Coins(), coins + 20);
    EXPECT_EQ(dressup::DataManager::Instance().todayDouble, 20);
    EXPECT_TRUE(MarkShown(0));
    EXPECT_FALSE(MarkShown(1));
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(MaskText(), Text(NetQiandao::kTomorrowText));
    // Half past noon is hour 12 of the 24-hour clock, not 24.
    EXPECT_EQ(PlayerPrefs::GetString(NetQiandao::kClaimTimeKey).substr(0, 15), "2026-03-01 12:3");
    PressBack();
    EXPECT_FALSE(Panel().IsOpen());

    // Coins and diamonds of the claims on days 1 to 7; day 7 starts the cycle again.
    const struct {
        // The table starts with day 1 at index 0, so the loop reads gains[day - 1]. The claim on
        // day 0 is checked above and has no row.
        int coins, diamonds;
    } gains[] = {{0, 10}, {20, 0}, {0, 20}, {20, 0}, {20, 0}, {0, 100}, {20, 0}};
    // The first claim was at 12:30 and the next comes at 00:30, twelve hours later. It must still
    // be accepted, so what counts is a change of calendar date, not 24 elapsed hours.
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        // Half past midnight already belongs to the new day.
        Now(Local(kDay0 + days{day} + 30min));
        // Restarting in the middle of the cycle makes the step and marks checked afterwards depend
        // on what was stored, not on what was in memory.
        if (day == 3) {
            Play();
            AwaitTime();
            ASSERT_TRUE(Panel().IsOpen());
            PressBack();
            // Once a day: a second launch on the same day leaves it to the button.
            Play();
            AwaitTime();
            EXPECT_FALSE(Panel().IsOpen());
        }
        OpenPanel();
        ASSERT_TRUE(Panel().IsOpen());
        ASSERT_FALSE(MaskShown());
        EXPECT_TRUE(Panel().DoubleSignin->interactable);
        // The claim on day 6 filled all seven marks. They must be gone as soon as the panel opens
        // on day 7, before the new claim is made.
        if (day == 7) {
            for (int i = 0; i < 7; ++i) EXPECT_FALSE(MarkShown(i)) << "a completed cycle clears its marks";
        }
        const int coinsBefore = Coins();
        const int diamondsBefore = Diamonds();
        // Claims alternate between the two buttons. The first step of the cycle is reached through
        // both, by DoubleSignin on day 0 and by Signin on day 7, and pays 20 coins either way.
        if (day % 2 == 0)
            Collect();
        else
            Tap(std::string(kPanel) + "Signin");
        // The step counts from 0 and wraps after 6: day 6 stores 6 and day 7 stores 0. The marks
        // follow it, so day 3 shows marks 0 to 3 and day 7 shows mark 0 alone.
        EXPECT_EQ(StoredStep(), day % 7);
        EXPECT_EQ(Coins() - coinsBefore, gains[day - 1].coins);
        EXPECT_EQ(Diamonds() - diamondsBefore, gains[day - 1].diamonds);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(MarkShown(i), i <= day % 7) << i;
        EXPECT_FALSE(Panel().DoubleSignin->interactable);
        PressBack();
    }
    EXPECT_EQ(PlayerPrefs::GetString(NetQiandao::kClaimTimeKey).substr(0, 15), "2026-03-08 00:3");
}

TEST_F(SignInTest, ASecondClaimOnTheSameDayIsRefusedWhateverTheClocksSay) {
    Now(Local(kDay0 + 20h));
    Play();
    AwaitTime();
    Collect();
    const int coins = Coins();
    const int diamonds = Diamonds();
    PressBack();

    // The cases run in order and build on each other. The last one changes just the service's
    // answer, so the device clock still stands at 23:00 on 28 February from the case before it,
    // while the service says 9 February.
    const struct {
        const char* name;
        std::function<void()> when;
    } later[] = {
        {"later the same day", [&] { Now(Local(kDay0 + 23h + 59min)); }},
        {"the device clock moved back a day",
         [&] {
             server.AnswerTime(Local(kDay0 + 23h));
             clock_->Set(Local(kDay0 - days{1} + 23h));
         }},
        // Earlier month, later day of the month: no new day, though each field alone could say so.
        {"the service answers an earlier date", [&] { server.AnswerTime(Local(kDay0 - days{20})); }},
    };
    for (const auto& moment : later) {
        SCOPED_TRACE(moment.name);
        moment.when();
        OpenPanel();
        EXPECT_TRUE(MaskShown());
        EXPECT_EQ(MaskText(), Text(NetQiandao::kTomorrowText));
        EXPECT_FALSE(Panel().Signin->interactable);
        // Calling the handlers directly goes past the disabled buttons, so the refusal has to come
        // from the claim code itself.
        Panel().ToSignIn();
        Panel().ToSignInDouble();
        EXPECT_EQ(StoredStep(), 0);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Diamonds(), diamonds);
        PressBack();
    }
}

// A loopback port bound and never listened on: a connection is refused at once.
class ClosedPort {
public:
    // The port in the address is left at 0, which lets the system pick a free one; getsockname
    // then reads back which port it was.
    ClosedPort() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~ClosedPort() { close(socket_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/time"; }

private:
    // Kept open for the object's whole life, so the port stays taken and no other process can
    // start listening on it during the test.
    int socket_;
    int port_ = 0;
};

TEST_F(SignInTest, NoTrustedTimeMeansAMessageAndNoClaimAndFramesNeverWait) {
    server.Answer("");
    Now(Local(kDay0 + 9h));
    // Now also sets a valid answer on the server, so the empty one has to be set again after it.
    server.Answer("");
    Play();
    AwaitTime();
    EXPECT_FALSE(Panel().IsOpen()) << "nothing to claim, so it stays shut";
    OpenPanel();
    ClosedPort down;
    const auto atDay0 = Local(kDay0 + 9h);
    // Gives milliseconds since the Unix epoch, the same number AnswerTime sends, so each case can
    // spoil one part of an otherwise good reply.
    const auto ms = [](engine::WallTime moment) {
        return std::to_string(duration_cast<milliseconds>(moment.time_since_epoch()).count());
    };
    // Order matters here: the first case points the panel at the closed port, and the second puts
    // the server's address back for the rest.
    const struct {
        const char* name;
        std::function<void()> serve;
    } answers[] = {
        {"down", [&] { NetQiandao::timeUrl = down.Url(); }},
        {"error status", [&] {
             NetQiandao::timeUrl = server.Url();
             server.Answer("xx" + ms(atDay0), 500);
         }},
        {"empty body", [&] { server.Answer(""); }},
        {"only spaces", [&] { server.Answer("   \r\n"); }},
        {"zero", [&] { server.Answer("xx0"); }},
        {"huge number", [&] { server.Answer("xx" + std::string(400, '9')); }},
        {"not a number", [&] { server.Answer("xxsoon"); }},
        {"number and text", [&] { server.Answer("xx" + ms(atDay0) + "ms"); }},
        {"far in the past", [&] { server.AnswerTime(sys_days{year{2001} / 1 / 1}); }},
        {"far in the future", [&] { server.AnswerTime(sys_days{year{2300} / 1 / 1}); }},
        {"slower than the time-out", [&] { server.Answer("xx" + ms(atDay0), 200, 3s); }},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        answer.serve();
        ASSERT_TRUE(Panel().retryButton->GetNode()->ActiveInHierarchy());
        // Two frames are enough to send the request but not to wait for it, so the slow case can
        // still see it in flight.
        Tap(Panel().retryButton->GetNode(), 2);
        if (std::string(answer.name) == "slower than the time-out") {
            EXPECT_EQ(engine::Net::InFlight(), 1u) << "frames run on while the answer is awaited";
        }
        AwaitTime();
        EXPECT_FALSE(Panel().urlTime.has_value());
        EXPECT_TRUE(MaskShown());
        EXPECT_EQ(MaskText(), Text(NetQiandao::kNoTimeText));
        EXPECT_FALSE(Panel().DoubleSignin->interactable);
        Panel().ToSignInDouble();
        // The key must be missing altogether, not just unchanged, since no claim has succeeded yet
        // in this test.
        EXPECT_FALSE(PlayerPrefs::HasKey(NetQiandao::kStepKey));
    }

    // White space around the number is fine; a trusted answer opens the claim.
    server.Answer("xx " + ms(atDay0) + "\n");
    Tap(Panel().retryButton->GetNode());
    AwaitTime();
    EXPECT_FALSE(MaskShown());
    const int coins = Coins();
    Collect();
    EXPECT_EQ(Coins(), coins + 20);
}

TEST_F(SignInTest, TheShopButtonLeavesForTheStoreCoinsThroughTheBackStack) {
    Now(Local(kDay0 + 10h));
    Play();
    AwaitTime();
    ASSERT_TRUE(Panel().IsOpen());
    Tap(std::string(kPanel) + "GoToStore", 5);
    app::StoreView* store = app::ViewMamager::instance->StoreView_.Get();
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_TRUE(store->IsOpen());
    EXPECT_TRUE(store->goldToggle->IsOn());
    PressBack();
    // One back press closes the store and must not bring back the sign-in panel that led to it.
    EXPECT_FALSE(store->IsOpen());
    EXPECT_FALSE(Panel().IsOpen());
}

}  // namespace
}  // namespace dressuptest
