#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace PUX_Cat {

namespace detail {
template <auto Method>
inline constexpr char callBackMethodTag = 0;
}

// One handler of the event bus taking Args. A handler bound to (target, method) is identified by
// that pair, so the owner removes exactly what it added by naming the same method again; a free
// handler is identified by itself and its copies. A handler bound to an engine object stops
// running once that object is destroyed, so a forgotten removal can never call into freed memory.
template <class... Args>
class CallBack {
public:
    using Function = std::function<void(Args...)>;

    CallBack() = default;
    CallBack(Function function)
        : function_(std::move(function)), token_(std::make_shared<char>()), method_(token_.get()) {}

    // callBack = CallBack<int>::Bind<&Panel::OnLevel>(this)
    template <auto Method, class T>
    static CallBack Bind(T* target) {
        CallBack handler;
        handler.function_ = [target](Args... args) { (target->*Method)(std::forward<Args>(args)...); };
        handler.target_ = target;
        handler.method_ = &detail::callBackMethodTag<Method>;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            handler.owner_ = target->Id();
            handler.owned_ = true;
        }
        return handler;
    }

    void Invoke(Args... args) const {
        if (IsAlive()) function_(std::forward<Args>(args)...);
    }
    bool IsAlive() const { return function_ && (!owned_ || engine::Object::IsAlive(owner_)); }
    bool SameAs(const CallBack& other) const { return target_ == other.target_ && method_ == other.method_; }

private:
    Function function_;
    std::shared_ptr<char> token_;
    const void* target_ = nullptr;
    const void* method_ = nullptr;
    engine::ObjectId owner_{};
    bool owned_ = false;
};

}  // namespace PUX_Cat
