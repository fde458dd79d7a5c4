/*
 * Turns queued input events into the state that one frame reads. Posting only appends to the
 * queue; BeginFrame clears the one-frame flags and applies events in order until one has to wait,
 * which then stays at the front for the next frame. Fingers can drive the mouse, and the mouse can
 * in turn stand in as a touch when no finger is present. All of this works on the single static
 * State.
 */
#include "platform/render/Input.h"

#include <algorithm>

#include "platform/core/App.h"

namespace engine {
namespace {

int KeyIndex(KeyCode key) { return static_cast<int>(key); }

bool ValidButton(int button) { return button >= 0 && button < 3; }

}  // namespace

KeyCode LetterKey(char letter) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    if (letter < 'a' || letter > 'z') return KeyCode::None;
    // 'C' is lowered to 'c', two places after 'a', which gives KeyCode::A + 2, or KeyCode::C.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (letter - 'a'));
}

Input::State& Input::state() {
    static State s;
    return s;
}

bool Input::GetMouseButton(int button) { return ValidButton(button) && state().held[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && state().down[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && state().up[button]; }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) return {};
    return state().touches[static_cast<std::size_t>(index)];
}

bool Input::GetKey(KeyCode key) { return state().keyHeld[KeyIndex(key)]; }
bool Input::GetKeyDown(KeyCode key) { return state().keyDown[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return state().keyUp[KeyIndex(key)]; }

void Input::Post(InputEvent event) { state().queue.push_back(std::move(event)); }

void Input::InjectPointerDown(Vec2 screen, int button) {
    Post({.type = InputEvent::Type::MouseMove, .position = screen});
    Post({.type = InputEvent::Type::MouseDown, .position = screen, .button = button});
}

void Input::InjectPointerMove(Vec2 screen) { Post({.type = InputEvent::Type::MouseMove, .position = screen}); }

void Input::InjectPointerUp(Vec2 screen, int button) {
    // The move makes the release wait a frame. For a button held at (10, 10) and released at (40,
    // 10), one frame shows a movement of 30 and the next shows the release without movement.
    Post({.type = InputEvent::Type::MouseMove, .position = screen});
    Post({.type = InputEvent::Type::MouseUp, .position = screen, .button = button});
}

void Input::InjectKey(KeyCode key) {
    Post({.type = InputEvent::Type::KeyDown, .key = key});
    Post({.type = InputEvent::Type::KeyUp, .key = key});
}

void Input::InjectText(std::string text) { Post({.type = InputEvent::Type::Text, .text = std::move(text)}); }

void Input::Reset() {
    state() = State{};
    // The switches live outside State, so replacing it does not restore them.
    simulateMouseWithTouches = true;
    multiTouchEnabled = true;
    mouseAsTouch = true;
}

void Input::BeginFrame() {
    State& s = state();
    // Has to be copied before events are applied: MouseDelta and the wait of a release both
    // compare against it.
    s.previousMousePosition = s.mousePosition;
    std::fill(std::begin(s.down), std::end(s.down), false);
    std::fill(std::begin(s.up), std::end(s.up), false);
    std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
    std::fill(std::begin(s.keyUp), std::end(s.keyUp), false);
    s.scroll = 0;
    s.typed.clear();
    // An ended touch stays readable for the frame it ended in and is dropped at the start of the
    // next.
    std::erase_if(s.realTouches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.realTouches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    bool buttonChanged[kButtons] = {};
    bool keyChanged[kKeys] = {};
    std::vector<int> touchChanged;
    while (!s.queue.empty()) {
        // A refused event also holds back everything queued behind it, so the order of events is
        // kept.
        if (!Apply(s.queue.front(), buttonChanged, keyChanged, touchChanged)) break;
        s.queue.pop_front();
    }
    // The touch derived from the mouse is added to this copy only, so it never mixes with the
    // tracked fingers.
    s.touches = s.realTouches;
    DeriveMouseTouch();
}

// True means the event is used up, false that it must be tried again next frame. Pressing a held
// button is used up without raising a flag.
bool Input::ApplyButton(int button, bool pressed, bool (&buttonChanged)[kButtons]) {
    if (!ValidButton(button)) return true;
    if (buttonChanged[button]) return false;
    State& s = state();
    if (s.held[button] == pressed) return true;
    buttonChanged[button] = true;
    s.held[button] = pressed;
    (pressed ? s.down : s.up)[button] = true;
    return true;
}

bool Input::Apply(const InputEvent& e, bool (&buttonChanged)[kButtons], bool (&keyChanged)[kKeys],
                  std::vector<int>& touchChanged) {
    State& s = state();
    using T = InputEvent::Type;
    switch (e.type) {
        case T::MouseMove:
            // After a press at (5, 5), a move to (9, 5) waits a frame, so the press is read where
            // it happened.
            if (std::any_of(std::begin(buttonChanged), std::end(buttonChanged), [](bool b) { return b; })) return false;
            s.mousePosition = e.position;
            return true;
        case T::MouseDown:
        case T::MouseUp:
            // A release waits for the frame after the last movement, so that movement is seen as a drag.
            if (e.type == T::MouseUp && ValidButton(e.button) && s.held[e.button] &&
                !(s.mousePosition == s.previousMousePosition))
                return false;
            s.mousePosition = e.position;
            return ApplyButton(e.button, e.type == T::MouseDown, buttonChanged);
        case T::Wheel:
            s.scroll += e.wheel;
            return true;
        case T::KeyDown:
        case T::KeyUp: {
            const int k = KeyIndex(e.key);
            if (keyChanged[k]) return false;
            const bool pressed = e.type == T::KeyDown;
            // Unlike a button, a key is not compared with its held state, so another KeyDown in a
            // later frame raises keyDown again.
            keyChanged[k] = true;
            s.keyHeld[k] = pressed;
            (pressed ? s.keyDown : s.keyUp)[k] = true;
            return true;
        }
        case T::Text:
            s.typed += e.text;
            return true;
        case T::TouchDown:
        case T::TouchMove:
        case T::TouchUp:
            return ApplyTouch(e, buttonChanged, touchChanged);
        case T::Focus:
            if (App::Current()) App::Current()->NotifyFocus(e.flag);
            return true;
        case T::Pause:
            if (App::Current()) App::Current()->NotifyPause(e.flag);
            return true;
        case T::Quit:
            if (App::Current()) App::Current()->RequestQuit();
            return true;
    }
    return true;
}

bool Input::ApplyTouch(const InputEvent& e, bool (&buttonChanged)[kButtons], std::vector<int>& touchChanged) {
    State& s = state();
    using T = InputEvent::Type;
    const int id = e.button;
    auto it = std::find_if(s.realTouches.begin(), s.realTouches.end(), [id](const Touch& t) { return t.fingerId == id; });
    const bool known = it != s.realTouches.end();
    // Moves and lifts of an untracked finger are dropped, such as one ignored while multi-touch is
    // off.
    if (!known && e.type != T::TouchDown) return true;
    if (e.type == T::TouchDown && !known && !multiTouchEnabled && !s.realTouches.empty()) return true;
    // The finger at the front of the list is the one that drives the mouse.
    const bool primary = known ? it == s.realTouches.begin() : s.realTouches.empty();
    const bool changesButton = primary && simulateMouseWithTouches && e.type != T::TouchMove;
    if (e.type != T::TouchMove && std::find(touchChanged.begin(), touchChanged.end(), id) != touchChanged.end())
        return false;
    // Tested before the touch list changes, so a refused event leaves nothing half applied.
    if (changesButton && buttonChanged[0]) return false;

    if (e.type == T::TouchDown) {
        if (known) return true;
        s.realTouches.push_back({id, e.position, {}, TouchPhase::Began});
        touchChanged.push_back(id);
    } else {
        Touch& t = *it;
        // The lift waits until the Moved phase has been seen for a frame.
        if (e.type == T::TouchUp && t.phase == TouchPhase::Moved) return false;
        // Several moves in one frame add up: going from 10 to 14 to 20 gives 4 + 6 = 10.
        t.deltaPosition = t.deltaPosition + (e.position - t.position);
        t.position = e.position;
        if (e.type == T::TouchUp) {
            t.phase = TouchPhase::Ended;
            touchChanged.push_back(id);
        } else if (t.phase != TouchPhase::Began) {
            // A finger that went down this frame keeps Began even when it also moves.
            t.phase = TouchPhase::Moved;
        }
    }
    if (!primary || !simulateMouseWithTouches) return true;
    s.mousePosition = e.position;
    // The result can be ignored, since button 0 was found unchanged above.
    if (changesButton) ApplyButton(0, e.type == T::TouchDown, buttonChanged);
    return true;
}

void Input::DeriveMouseTouch() {
    State& s = state();
    if (!mouseAsTouch || !s.touches.empty()) return;
    // On the release frame the button is no longer held, so the up flag is what lets Ended
    // through.
    if (!s.held[0] && !s.up[0]) return;
    Touch t{0, s.mousePosition, s.mousePosition - s.previousMousePosition, TouchPhase::Stationary};
    if (s.down[0]) t.phase = TouchPhase::Began;
    else if (s.up[0]) t.phase = TouchPhase::Ended;
    else if (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) t.phase = TouchPhase::Moved;
    s.touches.push_back(t);
}

}  // namespace engine
