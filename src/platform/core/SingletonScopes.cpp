/*
 * Keeps, for each scope, the callbacks that empty its singleton slots, in order of registration. A
 * slot is known by its address across all scopes, and dropping a scope takes its whole list out
 * before running it.
 */
#include "platform/core/SingletonScopes.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
    const void* slot;
    std::function<void()> drop;
};

std::map<SingletonScope, std::vector<Entry>>& Entries() {
    static std::map<SingletonScope, std::vector<Entry>> entries;
    return entries;
}

}  // namespace

void SingletonScopes::Register(SingletonScope scope, const void* slot, std::function<void()> drop) {
    // A slot emptied on its own and filled again keeps its old entry, so its callback still runs
    // once.
    if (IsRegistered(slot)) return;
    Entries()[scope].push_back({slot, std::move(drop)});
}

void SingletonScopes::Drop(SingletonScope scope) {
    // Taken out first: a singleton's destructor may read or register another one.
    std::vector<Entry> dropped = std::exchange(Entries()[scope], {});
    // A singleton that creates another in its constructor registers after it, so going backwards
    // destroys the user first.
    for (auto entry = dropped.rbegin(); entry != dropped.rend(); ++entry) entry->drop();
}

void SingletonScopes::DropAll() {
    Drop(SingletonScope::CatHouse);
    Drop(SingletonScope::Dressup);
    Drop(SingletonScope::Process);
}

bool SingletonScopes::IsRegistered(const void* slot) {
    for (const auto& [scope, entries] : Entries())
        if (std::any_of(entries.begin(), entries.end(), [slot](const Entry& entry) { return entry.slot == slot; }))
            return true;
    return false;
}

}  // namespace engine
