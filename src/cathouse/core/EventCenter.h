#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "cathouse/core/CallBack.h"
#include "cathouse/core/EventType.h"

namespace PUX_Cat {

// A programming error on the event bus: a handler or a broadcast of the wrong type.
class EventCenterError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The process-wide event bus of the cat house. Each event holds handlers of exactly one CallBack
// type; handlers run synchronously in the order they were added. Handlers added or removed while
// a broadcast runs take effect from the next broadcast.
class EventCenter {
public:
    template <class... Args>
    static void AddListener(EventType type, CallBack<Args...> handler) {
        Entry& entry = Events()[type];
        if (entry.handlers.empty()) entry.type = typeid(CallBack<Args...>);
        if (entry.type != typeid(CallBack<Args...>)) RaiseAddMismatch(type, entry.type, typeid(CallBack<Args...>));
        entry.handlers.push_back(std::make_shared<CallBack<Args...>>(std::move(handler)));
    }

    template <class... Args>
    static void RemoveListener(EventType type, const CallBack<Args...>& handler) {
        auto found = Events().find(type);
        if (!CheckRemove(type, found, typeid(CallBack<Args...>))) return;
        auto& handlers = found->second.handlers;
        for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
            if (static_cast<const CallBack<Args...>*>(it->get())->SameAs(handler)) {
                handlers.erase(std::next(it).base());
                break;
            }
        }
        if (handlers.empty()) Events().erase(found);
    }

    // Name the argument types where a literal would deduce another one: Broadcast<std::string>(...).
    template <class... Args>
    static void Broadcast(EventType type, std::type_identity_t<Args>... args) {
        auto found = Events().find(type);
        if (found == Events().end()) return;
        if (found->second.type != typeid(CallBack<Args...>)) RaiseBroadcastMismatch(type);
        const auto snapshot = found->second.handlers;
        bool anyDead = false;
        for (const auto& handler : snapshot) {
            const auto* callBack = static_cast<const CallBack<Args...>*>(handler.get());
            if (!callBack->IsAlive()) {
                anyDead = true;
                continue;
            }
            callBack->Invoke(args...);
        }
        if (anyDead) DropDead<Args...>(type);
    }

    // True while the event has handlers.
    static bool HasListeners(EventType type) { return Events().contains(type); }
    // Forgets every handler, for a process that starts its game over (test fixtures).
    static void RemoveAll() { Events().clear(); }

private:
    struct Entry {
        std::type_index type = typeid(void);
        std::vector<std::shared_ptr<void>> handlers;
    };
    using Map = std::map<EventType, Entry>;

    static Map& Events();
    [[noreturn]] static void RaiseAddMismatch(EventType type, std::type_index held, std::type_index added);
    [[noreturn]] static void RaiseBroadcastMismatch(EventType type);
    // False (logged) when there is nothing to remove; raises on a handler of another type.
    static bool CheckRemove(EventType type, Map::iterator found, std::type_index removed);

    template <class... Args>
    static void DropDead(EventType type) {
        auto found = Events().find(type);
        if (found == Events().end() || found->second.type != typeid(CallBack<Args...>)) return;
        std::erase_if(found->second.handlers, [](const std::shared_ptr<void>& handler) {
            return !static_cast<const CallBack<Args...>*>(handler.get())->IsAlive();
        });
        if (found->second.handlers.empty()) Events().erase(found);
    }
};

}  // namespace PUX_Cat
