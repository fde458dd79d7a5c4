/*
 * Stores tweens in reusable slots and steps the ones that play on their own once per frame.
 * Ownership sits in the slots, while a separate list of plain pointers keeps the update order.
 * Killing moves a tween from its slot to a graveyard, and its pointer may stay in the list until
 * Update sweeps it. Everything works on one shared state, so the sweep must come before the
 * graveyard is emptied.
 */
#include "platform/tween/TweenRegistry.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct Slot {
    std::unique_ptr<TweenCore> core;
    // Starts at 1 so that a default TweenId, whose generation is 0, does not resolve to a fresh
    // slot.
    std::uint32_t generation = 1;
};

struct State {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    // May hold killed or nested tweens between sweeps, so readers have to filter it.
    std::vector<TweenCore*> roots;
    std::vector<std::unique_ptr<TweenCore>> graveyard;
    std::size_t live = 0;
    bool updating = false;
};

State& TheState() {
    static State state;
    return state;
}

// Lists a parent before its children. Kill gathers the whole tree this way before it releases any
// slot.
void CollectTree(TweenCore* core, std::vector<TweenCore*>& out) {
    out.push_back(core);
    for (TweenCore* child : core->Children()) CollectTree(child, out);
}

void ReleaseSlot(State& s, TweenCore* core) {
    Slot& slot = s.slots[core->Id().slot];
    // Raising the generation is what makes existing ids stale before the slot is reused. The tween
    // object itself stays valid in the graveyard, so its id can still be read below.
    ++slot.generation;
    s.graveyard.push_back(std::move(slot.core));
    s.freeSlots.push_back(core->Id().slot);
    --s.live;
}

}  // namespace

TweenId TweenRegistry::Add(std::unique_ptr<TweenCore> core) {
    State& s = TheState();
    std::uint32_t index;
    if (!s.freeSlots.empty()) {
        index = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.slots.size());
        s.slots.emplace_back();
    }
    Slot& slot = s.slots[index];
    const TweenId id{index, slot.generation};
    core->AssignId(id);
    s.roots.push_back(core.get());
    slot.core = std::move(core);
    ++s.live;
    return id;
}

TweenCore* TweenRegistry::Find(TweenId id) {
    State& s = TheState();
    if (id.slot >= s.slots.size()) return nullptr;
    Slot& slot = s.slots[id.slot];
    return slot.generation == id.generation ? slot.core.get() : nullptr;
}

void TweenRegistry::Kill(TweenCore* core, bool quiet) {
    if (core == nullptr || core->IsKilled()) return;
    State& s = TheState();
    std::vector<TweenCore*> tree;
    CollectTree(core, tree);
    for (TweenCore* dying : tree) {
        dying->MarkKilled();
        ReleaseSlot(s, dying);
    }
    if (quiet) return;
    // Runs after the whole tree is marked and released, so a kill callback finds none of it alive
    // and cannot kill a part twice.
    for (TweenCore* dying : tree) {
        const TweenCore::Callback onKill = dying->settings.onKill;
        if (onKill) onKill();
    }
}

std::vector<TweenCore*> TweenRegistry::Roots() {
    std::vector<TweenCore*> out;
    for (TweenCore* core : TheState().roots)
        if (!core->IsKilled() && !core->IsNested()) out.push_back(core);
    return out;
}

void TweenRegistry::Update(float deltaTime, float unscaledDeltaTime) {
    State& s = TheState();
    // A callback that calls Update is ignored; a nested run would empty the graveyard under the
    // tween still being stepped.
    if (s.updating) return;
    s.updating = true;
    // The count is fixed and the list is read by index, because callbacks may add tweens and make
    // the vector reallocate.
    const std::size_t count = s.roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* core = s.roots[i];
        if (core->IsKilled() || core->IsNested()) continue;
        if (core->TargetGone()) {
            Kill(core, true);
            continue;
        }
        // Goto can leave an auto-killed tween at its end without stepping it there.
        if (core->IsComplete() && core->settings.autoKill) {
            Kill(core, false);
            continue;
        }
        core->Step(core->settings.unscaled ? unscaledDeltaTime : deltaTime);
    }
    // Reads each tween to test it, so it has to run before the graveyard frees the killed ones.
    std::erase_if(s.roots, [](const TweenCore* core) { return core->IsKilled() || core->IsNested(); });
    s.graveyard.clear();
    s.updating = false;
}

void TweenRegistry::Reset() {
    State& s = TheState();
    if (s.updating) {
        spdlog::error("tweens cannot be reset from inside a tween callback");
        return;
    }
    s.roots.clear();
    s.graveyard.clear();
    for (Slot& slot : s.slots) {
        // Empty slots had their generation raised when they were released, so only occupied ones
        // need it here.
        if (slot.core) ++slot.generation;
        slot.core.reset();
    }
    s.freeSlots.clear();
    for (std::uint32_t i = 0; i < s.slots.size(); ++i) s.freeSlots.push_back(i);
    s.live = 0;
}

std::size_t TweenRegistry::LiveCount() { return TheState().live; }

}  // namespace engine
