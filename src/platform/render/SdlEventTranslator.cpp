/*
 * Maps one SDL event to at most one Input event and posts it. Positions from the mouse and from
 * fingers come in different units, so each has its own conversion, but both end as drawable pixels
 * with the origin at the bottom left. Keys and buttons without a mapping are dropped, as are the
 * mouse events SDL makes up from touches. Nothing is kept between calls, so the caller has to pass
 * current metrics with each event.
 */
#include "platform/render/SdlEventTranslator.h"

#include <SDL.h>

#include "platform/render/Input.h"

namespace engine {
namespace {

KeyCode KeyOf(SDL_Keycode key) {
    switch (key) {
        // The Android back button arrives as SDLK_AC_BACK and acts as Escape.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        // SDL's letter key codes are the lower-case ASCII letters.
        default: return key >= SDLK_a && key <= SDLK_z ? LetterKey(static_cast<char>(key)) : KeyCode::None;
    }
}

// Gives 0, 1 and 2 for left, right and middle; -1 tells Translate to drop the event.
int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

void SdlEventTranslator::Translate(const SDL_Event& event, const Metrics& m) {
    // Drawable pixels per window point. A window size of zero, which would divide by zero, falls
    // back to a scale of 1.
    const float sx = m.windowWidth > 0 ? static_cast<float>(m.pixelWidth) / static_cast<float>(m.windowWidth) : 1.0f;
    const float sy = m.windowHeight > 0 ? static_cast<float>(m.pixelHeight) / static_cast<float>(m.windowHeight) : 1.0f;
    // With a 400x800 window on an 800x1600 drawable, a mouse at (100, 200) becomes (200, 1600 -
    // 400) = (200, 1200).
    const auto fromWindow = [&](float x, float y) { return Vec2{x * sx, static_cast<float>(m.pixelHeight) - y * sy}; };
    // SDL gives finger positions as fractions of the window, so they scale by the pixel size
    // alone: (0.25, 0.25) on 800x1600 is (200, 1200).
    const auto fromTouch = [&](float x, float y) {
        return Vec2{x * static_cast<float>(m.pixelWidth), static_cast<float>(m.pixelHeight) * (1.0f - y)};
    };
    using T = InputEvent::Type;
    switch (event.type) {
        case SDL_QUIT: Input::Post({.type = T::Quit}); break;
        case SDL_APP_WILLENTERBACKGROUND: Input::Post({.type = T::Pause, .flag = true}); break;
        case SDL_APP_DIDENTERFOREGROUND: Input::Post({.type = T::Pause, .flag = false}); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: Input::Post({.type = T::Focus, .flag = true}); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: Input::Post({.type = T::Focus, .flag = false}); break;
                case SDL_WINDOWEVENT_MINIMIZED: Input::Post({.type = T::Pause, .flag = true}); break;
                case SDL_WINDOWEVENT_RESTORED: Input::Post({.type = T::Pause, .flag = false}); break;
                default: break;
            }
            break;
        case SDL_MOUSEMOTION:
            // SDL can repeat a touch as a mouse event under this id; the finger cases below
            // already report it, so passing it on would count it twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::Post({.type = T::MouseMove,
                         .position = fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ButtonOf(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
            Input::Post({.type = event.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp,
                         .position = fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                         .button = button});
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            Input::Post({.type = T::Wheel, .wheel = event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const T type = event.type == SDL_FINGERDOWN ? T::TouchDown : event.type == SDL_FINGERUP ? T::TouchUp : T::TouchMove;
            // For touches the button field carries the finger's id. The mask keeps the low 31
            // bits, so the int is never negative.
            Input::Post({.type = type,
                         .position = fromTouch(event.tfinger.x, event.tfinger.y),
                         .button = static_cast<int>(event.tfinger.fingerId & 0x7fffffff)});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = KeyOf(event.key.keysym.sym);
            // Auto-repeat is dropped, so a held key gives one KeyDown until it is released.
            if (key == KeyCode::None || event.key.repeat != 0) break;
            Input::Post({.type = event.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, .key = key});
            break;
        }
        case SDL_TEXTINPUT: Input::Post({.type = T::Text, .text = event.text.text}); break;
        default: break;
    }
}

}  // namespace engine
