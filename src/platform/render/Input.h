#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// The letters run A to Z without gaps, so a letter's code is KeyCode::A plus its place in the alphabet.
enum class KeyCode { None, Escape, Return, Backspace, Delete, Left, Right, Home, End, Tab, Space,
                     A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };

// The key of a lower- or upper-case ASCII letter; None for anything else.
KeyCode LetterKey(char letter);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// One thing the player did, from the window or injected by a test or the automation driver.
// Positions are screen points (bottom-left origin, y up, pixels).
struct InputEvent {
    enum class Type { MouseDown, MouseUp, MouseMove, Wheel, KeyDown, KeyUp, Text, TouchDown, TouchMove, TouchUp,
                      Focus, Pause, Quit };
    Type type = Type::MouseMove;
    Vec2 position{};
    int button = 0;  // mouse button, or finger id for touches
    KeyCode key = KeyCode::None;
    std::string text{};
    bool flag = false;  // focus gained, or paused
    float wheel = 0;
};

// Pointer, touch and key state of the current frame. Events queue up and are applied at the start
// of each frame; a button or key changes at most once per frame, so a press and a release sent
// together play out over two frames as a player's would.
class Input {
public:
    // Touches also drive the mouse (button 0, position).
    static inline bool simulateMouseWithTouches = true;
    // Off: only the first finger down is read.
    static inline bool multiTouchEnabled = true;
    // The mouse button 0 also reads as touch 0 while no finger is down, so touch code works with
    // a mouse on desktop.
    static inline bool mouseAsTouch = true;

    static Vec2 MousePosition() { return state().mousePosition; }
    // Movement of the mouse since the last frame.
    static Vec2 MouseDelta() { return state().mousePosition - state().previousMousePosition; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static float MouseScrollDelta() { return state().scroll; }
    static int TouchCount() { return static_cast<int>(state().touches.size()); }
    // A touch of this frame; a default touch for a bad index.
    static Touch GetTouch(int index);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The text typed this frame (UTF-8).
    static const std::string& InputString() { return state().typed; }

    static void Post(InputEvent event);
    static void InjectPointerDown(Vec2 screen, int button = 0);
    static void InjectPointerMove(Vec2 screen);
    static void InjectPointerUp(Vec2 screen, int button = 0);
    // A press and release of a key, over two frames.
    static void InjectKey(KeyCode key);
    static void InjectText(std::string text);
    // The device back key (Escape on desktop).
    static void InjectBack() { InjectKey(KeyCode::Escape); }

    // Applies the queued events; the Input phase calls it first.
    static void BeginFrame();
    static bool HasPendingEvents() { return !state().queue.empty(); }
    // Drops all state and queued events and restores the default switches.
    static void Reset();

private:
    static constexpr int kButtons = 3;
    static constexpr int kKeys = static_cast<int>(KeyCode::Z) + 1;
    struct State {
        std::deque<InputEvent> queue;
        Vec2 mousePosition, previousMousePosition;
        bool held[kButtons] = {}, down[kButtons] = {}, up[kButtons] = {};
        bool keyHeld[kKeys] = {}, keyDown[kKeys] = {}, keyUp[kKeys] = {};
        float scroll = 0;
        std::string typed;
        std::vector<Touch> touches;
        std::vector<Touch> realTouches;
    };
    static State& state();
    static bool Apply(const InputEvent& event, bool (&buttonChanged)[kButtons], bool (&keyChanged)[kKeys],
                      std::vector<int>& touchChanged);
    static bool ApplyTouch(const InputEvent& event, bool (&buttonChanged)[kButtons], std::vector<int>& touchChanged);
    static bool ApplyButton(int button, bool pressed, bool (&buttonChanged)[kButtons]);
    static void DeriveMouseTouch();
};

}  // namespace engine
