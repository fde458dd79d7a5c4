/*
 * Reuses scene nodes by pool name: a request takes an inactive node of the named pool, and a
 * template is instantiated only when there is none. The active flag is the sole in-use mark, so
 * deactivating a pooled node by whatever means offers it to the next request.
 */
#include "cathouse/core/ObjectPools.h"

#include "platform/io/Templates.h"

namespace PUX_Cat {

void ObjectPools::Add(const std::string& name, engine::Node* object) { cache[name].emplace_back(object); }

void ObjectPools::MyDestory(engine::Node* object) {
    if (object != nullptr) object->SetActive(false);
}

engine::Node* ObjectPools::FindUsable(const std::string& name) {
    auto found = cache.find(name);
    if (found == cache.end()) return nullptr;
    // Handles whose node is gone are dropped first, which lets the loop below dereference each one
    // unchecked.
    std::erase_if(found->second, [](const engine::Ref<engine::Node>& object) { return !object; });
    for (auto& object : found->second)
        if (!object->ActiveSelf()) return object.Get();
    return nullptr;
}

engine::Node* ObjectPools::CreateObject(const std::string& name, const std::string& templatePath,
                                        engine::Vec3 position, float rotationZ, engine::Node* parent) {
    engine::Node* object = FindUsable(name);
    // Only a new copy uses `templatePath` and `parent`; a reused node stays where it hangs. A
    // failed instantiation adds nothing to the pool.
    if (object == nullptr) {
        object = engine::Templates::Instantiate(templatePath, parent);
        if (object == nullptr) return nullptr;
        Add(name, object);
    }
    object->SetLocalPosition(position);
    object->SetLocalEulerAngles({0, 0, rotationZ});
    object->SetActive(true);
    return object;
}

engine::Node* ObjectPools::CreateObject(const std::string& name, const std::string& path, engine::Node* parent) {
    return CreateObject(name, "Prefabs/" + path, {}, 0, parent);
}

void ObjectPools::Hide(const std::string& name) {
    auto found = cache.find(name);
    if (found == cache.end()) return;
    for (auto& object : found->second)
        if (object && object->ActiveSelf()) object->SetActive(false);
}

}  // namespace PUX_Cat
