#pragma once

#include <functional>

namespace app {

namespace detail {
template <auto Method>
inline constexpr char animatorMethodTag = 0;
}

// A callback with an identity (target, method), so registering the same one again replaces it.
// Without a target it is anonymous and every registration counts.
template <class... Args>
struct AnimatorCallbackOf {
    const void* target = nullptr;
    const void* method = nullptr;
    std::function<void(Args...)> action;

    // Binds a member function: AnimatorCallback::Of<&PopWindow::Hide>(this).
    template <auto Method, class T>
    static AnimatorCallbackOf Of(T* object) {
        return {object, &detail::animatorMethodTag<Method>, [object](Args... args) { (object->*Method)(args...); }};
    }
    bool HasIdentity() const { return target != nullptr; }
};

// The one-shot end-of-animation callback.
using AnimatorCallback = AnimatorCallbackOf<>;
// A state listener: (layer index, short name hash of the state that ended).
using AnimatorStateListener = AnimatorCallbackOf<int, int>;

}  // namespace app
