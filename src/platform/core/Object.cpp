/*
 * Gives each object a slot in one shared registry and turns ids back into pointers. The
 * constructor claims a slot and the destructor empties it and raises its generation, so older ids
 * stop matching. Destroy only queues an id; Flush resolves it later and runs DestroySelf, which
 * skips objects that died in between.
 */
#include "platform/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is the null id
    std::vector<std::uint32_t> freeSlots;
    std::int64_t nextInstanceId = 1;
    std::size_t live = 0;
    std::vector<ObjectId> pendingDestroy;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    Registry& r = TheRegistry();
    std::uint32_t slot;
    if (!r.freeSlots.empty()) {
        slot = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        // Slot 0 is taken from the start, so the first object gets slot 1.
        slot = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[slot].object = this;
    id_ = {slot, r.slots[slot].generation};
    instanceId_ = r.nextInstanceId++;
    ++r.live;
}

Object::~Object() {
    Registry& r = TheRegistry();
    Slot& s = r.slots[id_.slot];
    s.object = nullptr;
    // With id {3, 1} destroyed, the next object in slot 3 gets {3, 2}, and the old id resolves to
    // null.
    ++s.generation;
    r.freeSlots.push_back(id_.slot);
    --r.live;
}

Object* Object::Resolve(ObjectId id) {
    const Registry& r = TheRegistry();
    if (id.slot == 0 || id.slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}

std::size_t Object::LiveCount() { return TheRegistry().live; }

void Object::Destroy(Object* object) {
    if (object == nullptr || object->destroyPending_) return;
    object->destroyPending_ = true;
    TheRegistry().pendingDestroy.push_back(object->Id());
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr) return;
    object->DestroySelf();
}

void DestroyQueue::Flush() {
    Registry& r = TheRegistry();
    // Teardown may queue more destroys; they are applied in the same flush.
    while (!r.pendingDestroy.empty()) {
        std::vector<ObjectId> batch;
        // DestroySelf may push to the queue, which would invalidate a loop running over it
        // directly.
        batch.swap(r.pendingDestroy);
        for (ObjectId id : batch) {
            if (Object* object = Object::Resolve(id)) object->DestroySelf();
        }
    }
}

void DestroyQueue::Clear() { TheRegistry().pendingDestroy.clear(); }

}  // namespace engine
