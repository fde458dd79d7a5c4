/*
 * Posts input events by hand and checks what Input reports frame by frame. Events wait in a queue
 * until Input::BeginFrame applies them, and a release may be held for a later frame so that the
 * game can see the press or move before it. Mouse, touch, key and text state are all read through
 * static calls, so each test begins and ends with a reset. The last test feeds SDL key events
 * through the translator into the same queue.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/Input.h"
#include "platform/render/SdlEventTranslator.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    // Input state is static, so events or held buttons from one test would otherwise show up in
    // the next.
    InputTest() { Input::Reset(); }
    ~InputTest() override { Input::Reset(); }
};

TEST_F(InputTest, PressAndReleaseSentTogetherPlayOverTwoFrames) {
    Input::InjectPointerDown({10, 20});
    Input::InjectPointerUp({10, 20});
    // Both events are waiting, but this frame applies only the press. If both were applied at
    // once, a tap shorter than a frame would never show as held.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), (Vec2{10, 20}));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch stays readable for one frame and is gone on the next.
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AReleaseAfterAMoveWaitsAFrameSoTheMoveIsSeen) {
    Input::InjectPointerDown({0, 0});
    Input::BeginFrame();
    Input::InjectPointerMove({30, 0});
    Input::InjectPointerUp({30, 0});
    // The press was applied a frame earlier, so now only the move counts: the delta is 30 - 0 = 30
    // and the button is still held.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MouseDelta(), (Vec2{30, 0}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TouchesDriveTheMouseAndMultiTouchOffReadsOnlyTheFirstFinger) {
    Input::multiTouchEnabled = false;
    // For touch events the button field carries the finger id, as the fingerId check shows.
    Input::Post({.type = InputEvent::Type::TouchDown, .position = {5, 5}, .button = 7});
    Input::Post({.type = InputEvent::Type::TouchDown, .position = {50, 50}, .button = 8});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), (Vec2{5, 5}));
    Input::Post({.type = InputEvent::Type::TouchMove, .position = {9, 5}, .button = 7});
    Input::BeginFrame();
    // The delta is measured from the last position, 9 - 5 = 4, and the mouse follows the same
    // finger.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{4, 0}));
    EXPECT_EQ(Input::MousePosition(), (Vec2{9, 5}));

    Input::multiTouchEnabled = true;
    // Finger 8 has to be pressed again, as its first press was ignored. The mouse stays with
    // finger 7 at (9, 5).
    Input::Post({.type = InputEvent::Type::TouchDown, .position = {50, 50}, .button = 8});
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::MousePosition(), (Vec2{9, 5}));
}

TEST_F(InputTest, BackKeyAndTypedTextKeepTheirOrder) {
    Input::InjectText("猫a");
    Input::InjectBack();
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::InputString(), "猫a");
    // The back press carries its own release, which arrives one frame later; typed text lasts for
    // a single frame.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, LettersOfEitherCaseAreKeysOfTheirOwn) {
    EXPECT_EQ(LetterKey('a'), KeyCode::A);
    EXPECT_EQ(LetterKey('Z'), KeyCode::Z);
    // The characters @, [, ` and { sit directly beside the two letter ranges in ASCII, so they
    // catch a range check that is off by one.
    for (char other : {'1', '@', '[', '`', '{', ' '}) EXPECT_EQ(LetterKey(other), KeyCode::None) << other;
    Input::InjectKey(KeyCode::H);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::H));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::G));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
}

TEST_F(InputTest, TheWindowsKeysReachTheGameAndOthersAreIgnored) {
    const struct {
        SDL_Keycode sym;
        KeyCode key;
    } cases[] = {{SDLK_a, KeyCode::A}, {SDLK_z, KeyCode::Z}, {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_SPACE, KeyCode::Space},
                 {SDLK_1, KeyCode::None}};
    for (const auto& c : cases) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = c.sym;
        SdlEventTranslator::Translate(event, {});
        // A key without a mapping must queue nothing at all, not an event for KeyCode::None.
        EXPECT_EQ(Input::HasPendingEvents(), c.key != KeyCode::None) << c.sym;
        // This also empties the queue, so the pending check of the next case sees only its own
        // event.
        Input::BeginFrame();
        EXPECT_TRUE(c.key == KeyCode::None || Input::GetKeyDown(c.key)) << c.sym;
    }
}

}  // namespace
