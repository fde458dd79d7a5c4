#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"

namespace PUX_Cat {

// Scene objects kept for reuse, by pool name. An object goes back to its pool by being deactivated.
class ObjectPools {
public:
    std::map<std::string, std::vector<engine::Ref<engine::Node>>> cache;

    void Add(const std::string& name, engine::Node* object);
    // Deactivates the object, which returns it to its pool.
    void MyDestory(engine::Node* object);
    // The first inactive object of the pool, in the order they were added; null when none.
    engine::Node* FindUsable(const std::string& name);
    // A free object of the pool placed and activated, or a new copy of the template under `parent`.
    engine::Node* CreateObject(const std::string& name, const std::string& templatePath, engine::Vec3 position,
                               float rotationZ, engine::Node* parent = nullptr);
    // The same with the template under "Prefabs/", at the origin.
    engine::Node* CreateObject(const std::string& name, const std::string& path, engine::Node* parent = nullptr);
    // Deactivates every active object of the pool.
    void Hide(const std::string& name);
    // Forgets every pool; the objects stay as they are.
    void ClearAll() { cache.clear(); }
};

}  // namespace PUX_Cat
