#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Slot plus generation: a stale id resolves to null instead of dangling.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return slot != 0; }
};

// Base of everything a Ref can point at (nodes and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    // A number unique to this object for the life of the process.
    std::int64_t InstanceId() const { return instanceId_; }

    // The live object of an id, or null once it has been destroyed.
    static Object* Resolve(ObjectId id);
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
    static std::size_t LiveCount();

    // Marks for destruction at the end of the frame (nodes with their subtree).
    static void Destroy(Object* object);
    // Destroys now.
    static void DestroyImmediate(Object* object);
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    // Runs the teardown of a node or component; called by DestroyImmediate.
    virtual void DestroySelf() = 0;

private:
    friend class DestroyQueue;
    ObjectId id_;
    std::int64_t instanceId_ = 0;
    bool destroyPending_ = false;
};

// The objects marked by Destroy, applied at the end of the frame.
class DestroyQueue {
public:
    static void Flush();
    static void Clear();
};

}  // namespace engine
