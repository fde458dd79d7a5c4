/*
 * Holds the parts of the bus that need no template: the shared event map, the error texts and the
 * check before a removal. A type mismatch throws, while removing from an event without handlers
 * only logs a warning.
 */
#include "cathouse/core/EventCenter.h"

#include <cxxabi.h>
#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include <cstdlib>

namespace PUX_Cat {
namespace {

std::string TypeName(std::type_index type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : type.name();
    // The demangled buffer is allocated with malloc and belongs to the caller; it is freed after
    // the copy, and freeing null does nothing.
    std::free(readable);
    return name;
}

}  // namespace

EventCenter::Map& EventCenter::Events() {
    // Built on first use, so the map exists even for a listener added during static
    // initialisation.
    static Map events;
    return events;
}

void EventCenter::RaiseAddMismatch(EventType type, std::type_index held, std::type_index added) {
    throw EventCenterError(fmt::format("尝试为事件{0}添加不同类型的委托，当前事件所对应委托是{1}，要添加的委托类型为{2}",
                                       EventTypeName(type), TypeName(held), TypeName(added)));
}

void EventCenter::RaiseBroadcastMismatch(EventType type) {
    throw EventCenterError(fmt::format("广播事件错误：事件{0}对应的委托有不同类型", EventTypeName(type)));
}

bool EventCenter::CheckRemove(EventType type, Map::iterator found, std::type_index removed) {
    // This test must come first, because the later ones dereference the iterator.
    if (found == Events().end()) {
        spdlog::warn("移除监听错误：没有事件码{0}", EventTypeName(type));
        return false;
    }
    if (found->second.handlers.empty()) {
        spdlog::warn("移除监听错误：事件{0}没有对应的委托", EventTypeName(type));
        return false;
    }
    if (found->second.type != removed) {
        throw EventCenterError(
            fmt::format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                        EventTypeName(type), TypeName(found->second.type), TypeName(removed)));
    }
    return true;
}

}  // namespace PUX_Cat
