#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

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
// can be removed by that identity, like removing a delegate. A handler whose target or owner is
// an engine object keeps that object's id: once the object is destroyed the handler is skipped
// and dropped, as a Ref reads null, so a subscriber that forgets to disconnect cannot dangle.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Connection Connect(Handler handler) { return Add(nullptr, nullptr, {}, std::move(handler)); }

    // A handler that lives only as long as `owner`.
    Connection Connect(const Object* owner, Handler handler) {
        return Add(nullptr, nullptr, owner != nullptr ? owner->Id() : ObjectId{}, std::move(handler));
    }

    // Identity-bound handler; `method` is any stable address naming the method.
    Connection Connect(const void* target, const void* method, Handler handler) {
        return Add(target, method, {}, std::move(handler));
    }

    // Binds a member function: signal.Connect<&Panel::OnCoin>(this).
    template <auto Method, class T>
    Connection Connect(T* target) {
        ObjectId owner;
        if constexpr (std::is_base_of_v<Object, T>) owner = target->Id();
        return Add(target, &detail::methodTag<Method>, owner, [target](Args... args) { (target->*Method)(args...); });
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
        // A gone target's entry must not stand in for a new object at the same address.
        PruneGone();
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
        PruneGone();
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const auto& e) { return e->target == target && e->method == method; });
    }

    void Emit(Args... args) const {
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (!e->removed && !e->OwnerGone()) e->handler(args...);
        PruneGone();
    }
    void operator()(Args... args) const { Emit(args...); }

    // Live handlers only.
    std::size_t Count() const {
        PruneGone();
        return entries_.size();
    }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

private:
    struct Entry {
        std::uint64_t id;
        const void* target;
        const void* method;
        ObjectId owner;
        Handler handler;
        bool removed = false;

        bool OwnerGone() const { return owner && !Object::IsAlive(owner); }
    };

    Connection Add(const void* target, const void* method, ObjectId owner, Handler handler) {
        PruneGone();
        auto entry = std::make_shared<Entry>(Entry{++nextId_, target, method, owner, std::move(handler)});
        entries_.push_back(entry);
        return {entry->id};
    }

    // Drops the handlers whose object is gone; a destroyed target reuses no memory through them.
    void PruneGone() const {
        std::erase_if(entries_, [](const auto& e) {
            if (!e->OwnerGone()) return false;
            e->removed = true;
            return true;
        });
    }

    // Pruned on reads too, hence mutable.
    mutable std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 0;
};

}  // namespace engine
