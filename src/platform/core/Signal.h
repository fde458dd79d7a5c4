#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct Connection {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
template <auto Method>
inline constexpr char methodTag = 0;
}

// A multicast event. Handlers run in subscription order; a handler added during an emit waits for
// the next one, a handler removed during an emit is skipped. Handlers bound to (target, method)
// can be removed by that identity, like removing a delegate.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Connection Connect(Handler handler) { return Add(nullptr, nullptr, std::move(handler)); }

    // Identity-bound handler; `method` is any stable address naming the method.
    Connection Connect(const void* target, const void* method, Handler handler) {
        return Add(target, method, std::move(handler));
    }

    // Binds a member function: signal.Connect<&Panel::OnCoin>(this).
    template <auto Method, class T>
    Connection Connect(T* target) {
        return Add(target, &detail::methodTag<Method>, [target](Args... args) { (target->*Method)(args...); });
    }

    void Disconnect(Connection connection) {
        std::erase_if(entries_, [&](const auto& e) {
            if (e->id != connection.id) return false;
            e->removed = true;
            return true;
        });
    }

    // Removes the most recently added handler with this identity.
    void Disconnect(const void* target, const void* method) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->target == target && (*it)->method == method) {
                (*it)->removed = true;
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }

    template <auto Method, class T>
    void Disconnect(T* target) {
        Disconnect(target, &detail::methodTag<Method>);
    }

    bool Contains(const void* target, const void* method) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const auto& e) { return e->target == target && e->method == method; });
    }

    void Emit(Args... args) const {
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (!e->removed) e->handler(args...);
    }
    void operator()(Args... args) const { Emit(args...); }

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

private:
    struct Entry {
        std::uint64_t id;
        const void* target;
        const void* method;
        Handler handler;
        bool removed = false;
    };

    Connection Add(const void* target, const void* method, Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{++nextId_, target, method, std::move(handler)});
        entries_.push_back(entry);
        return {entry->id};
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 0;
};

}  // namespace engine
