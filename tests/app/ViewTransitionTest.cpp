/*
 * Drives the slides between the start, dressing and room views, both by starting their routines
 * directly and by clicking the buttons. A slide does its start actions (current view, adverts) as
 * soon as it is started and then moves the panels frame by frame while IsBusy holds. The tests
 * therefore check those actions before stepping and the panel positions after the slide has ended.
 */
#include <functional>

#include "app/StartSceneFixture.h"
#include "services/MonoHelper.h"

namespace apptest {
namespace {

using app::StartGameView;
using app::ViewType;

class ViewTransitionTest : public StartSceneFixture {
protected:
    void SetUp() override { Open(); }

    static float OffsetX(engine::RectTransform& panel) { return panel.OffsetMin().x; }
    // Both corners must carry the same x. If only the left edge arrived, the panel would have
    // changed its width instead of just moving.
    static bool AtX(engine::RectTransform& panel, float x) {
        return panel.OffsetMin() == engine::Vec2{x, 0} && panel.OffsetMax() == engine::Vec2{x, 0};
    }
    // The limit of 30 frames makes a slide that never ends fail the test instead of hanging it.
    void RunToEnd(engine::Routine routine) {
        StartView().StartCoroutine(std::move(routine));
        for (int i = 0; i < 30 && StartView().IsBusy(); ++i) Step();
        ASSERT_FALSE(StartView().IsBusy());
    }
    // Lets the interstitial cool-down run out, so that every chance shows one.
    static void CoolDownOver() { services::MonoHelper::Instance()->CanPlayChaP = true; }
};

// The dressing view and the room share the same waiting place, one width to the right of the start
// view.
TEST_F(ViewTransitionTest, ViewsStartSideBySideOneViewWide) {
    EXPECT_FLOAT_EQ(app::ViewMamager::instance->ScenesWight, 1080);
    EXPECT_TRUE(AtX(*StartView().StartRectTransform, 0));
    EXPECT_TRUE(AtX(*StartView().DressRectTransform, 1080));
    EXPECT_TRUE(AtX(*StartView().RoomRectTransform, 1080));
    EXPECT_EQ(StartView().CurruntView, ViewType::Start);
}

TEST_F(ViewTransitionTest, StartToDressEndsOnItsEighthStepExactlyOnTarget) {
    StartGameView& view = StartView();
    view.StartCoroutine(view.ShowStart2DressView());
    // Starting the routine already runs its first step, which covers half of the 1080 before any
    // frame. Step(6) brings the count to seven, and the single Step after it is the eighth and
    // last.
    EXPECT_FLOAT_EQ(OffsetX(*view.StartRectTransform), -540);
    EXPECT_FLOAT_EQ(OffsetX(*view.DressRectTransform), 540);
    Step(6);
    EXPECT_TRUE(view.IsBusy()) << "seven steps leave the start view " << OffsetX(*view.StartRectTransform) + 1080
                               << " short";
    Step();
    EXPECT_FALSE(view.IsBusy());
    EXPECT_TRUE(AtX(*view.StartRectTransform, -1080));
    EXPECT_TRUE(AtX(*view.DressRectTransform, 0));
    EXPECT_TRUE(AtX(*view.RoomRectTransform, 1080));
}

TEST_F(ViewTransitionTest, ASecondPressWhileSlidingDoesNothing) {
    Click("dressUpBtn");
    ASSERT_TRUE(StartView().IsBusy());
    // No frame is stepped between this reading and the comparison below, so any difference would
    // come from the two extra slides.
    const float midway = OffsetX(*StartView().StartRectTransform);
    StartView().StartCoroutine(StartView().ShowStart2RoomView());
    StartView().StartCoroutine(StartView().ShowStart2DressView());
    EXPECT_EQ(StartView().CurruntView, ViewType::Dress);
    EXPECT_EQ(ads.bannerShown.size(), 1u);
    EXPECT_FLOAT_EQ(OffsetX(*StartView().StartRectTransform), midway);
    for (int i = 0; i < 30 && StartView().IsBusy(); ++i) Step();
    EXPECT_TRUE(AtX(*StartView().DressRectTransform, 0));
    EXPECT_TRUE(AtX(*StartView().RoomRectTransform, 1080));
}

// Each slide's start actions and where its panels end.
TEST_F(ViewTransitionTest, EachSlideDoesItsStartActionsAndEndsOnTarget) {
    // A null `before` means the slide leaves from the start view; the two return slides first need
    // their own view opened.
    struct Case {
        const char* name;
        std::function<void()> before;
        engine::Routine (StartGameView::*slide)();
        ViewType view;
        bool bannerShownAtTop;
        int bannerHidden;
        float startX;
    };
    const auto toDress = [this] { RunToEnd(StartView().ShowStart2DressView()); };
    const auto toRoom = [this] { RunToEnd(StartView().ShowStart2RoomView()); };
    const Case cases[] = {
        {"start to dress", nullptr, &StartGameView::ShowStart2DressView, ViewType::Dress, true, 0, -1080},
        {"start to room", nullptr, &StartGameView::ShowStart2RoomView, ViewType::Room, true, 0, -1080},
        {"dress to start", toDress, &StartGameView::ShowDress2StartView, ViewType::Start, false, 1, 0},
        {"room to start", toRoom, &StartGameView::ShowRoom2StartView, ViewType::Start, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartView().StartCoroutine(StartView().ShowDress2StartView());
        StartView().StartCoroutine(StartView().ShowRoom2StartView());
        for (int i = 0; i < 30 && StartView().IsBusy(); ++i) Step();
        if (c.before) c.before();
        // The log is cleared after the preparing slides, so the counts below belong to the tested
        // slide alone.
        ads = {};
        // This comes after `before` because the slide there may already have used up the chance
        // for an interstitial.
        CoolDownOver();
        StartView().StartCoroutine((StartView().*c.slide)());
        EXPECT_EQ(StartView().CurruntView, c.view);
        EXPECT_EQ(ads.bannerShown, c.bannerShownAtTop ? std::vector<int>{2} : std::vector<int>{});
        EXPECT_EQ(ads.bannerHidden, c.bannerHidden);
        // All four slides must show one interstitial, the two return slides included.
        EXPECT_EQ(ads.interstitials, 1);
        for (int i = 0; i < 30 && StartView().IsBusy(); ++i) Step();
        EXPECT_TRUE(AtX(*StartView().StartRectTransform, c.startX));
    }
}

TEST_F(ViewTransitionTest, TheRoomHidesTheDollAndItsBackButtonBringsItBack) {
    Click("roomButton");
    // The doll disappears with the press itself, not when the slide ends, and comes back the same
    // way below.
    EXPECT_FALSE(StartView().PlayerBodys->ActiveSelf());
    // Ten frames are enough for a slide of eight steps.
    Step(10);
    EXPECT_TRUE(AtX(*StartView().RoomRectTransform, 0));
    Click("RoomBackButton");
    EXPECT_TRUE(StartView().PlayerBodys->ActiveSelf());
    // In the table above ShowRoom2StartView starts without hiding the banner, yet after the back
    // button's press it has been hidden once.
    EXPECT_EQ(ads.bannerHidden, 1);
    Step(10);
    EXPECT_TRUE(AtX(*StartView().StartRectTransform, 0));
    EXPECT_TRUE(AtX(*StartView().RoomRectTransform, 1080));
}

TEST_F(ViewTransitionTest, TheDressingViewsBackButtonSlidesBackAndRewindsTheSavedLooks) {
    Click("dressUpBtn");
    Step(10);
    engine::ScrollRect& saves = *app::ViewMamager::instance->DressupView_->SaveItemRect;
    // Twelve slots of 150 units give the list content to scroll through, and the Step after them
    // lets the layout take them in.
    for (int i = 0; i < 12; ++i) engine::RectTransform::CreateNode("Slot", saves.content->GetNode())->SetSizeDelta({150, 150});
    Step();
    // The list is moved away from 0 first, otherwise the check for 0 below would pass even if the
    // button rewound nothing.
    saves.SetVerticalNormalizedPosition(0.5f);
    Click("DressupBackButton");
    EXPECT_EQ(StartView().CurruntView, ViewType::Start);
    EXPECT_NEAR(saves.VerticalNormalizedPosition(), 0, 1e-4f);
    Step(10);
    EXPECT_TRUE(AtX(*StartView().DressRectTransform, 1080));
}

}  // namespace
}  // namespace apptest
