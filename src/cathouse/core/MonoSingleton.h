#pragma once

#include <string>
#include <typeinfo>

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SingletonScopes.h"

namespace PUX_Cat {

// One scene component per T, found in the scene or created on first use. The slot is a safe
// reference, so it empties itself when the scene that held the instance goes; it belongs to the
// cat-house scope, which empties it when the scene is left.
template <class T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() {
        if (!Slot()) Fill(FindInScene());
        if (!Slot()) {
            engine::Node* node = engine::Node::Create("Singleton Of " + FullTypeName());
            T* created = node->AddComponent<T>();
            Fill(created);
            created->Init();
        }
        return Slot().Get();
    }

    // Called once on an instance that Instance() had to create.
    virtual void Init() {}

    void Awake() override {
        if (!Slot()) Fill(static_cast<T*>(this));
    }
    void OnApplicationQuit() override { Slot() = nullptr; }

private:
    static void Fill(T* instance) {
        Slot() = instance;
        if (instance != nullptr)
            engine::SingletonScopes::Register(engine::SingletonScope::CatHouse, &Slot(), [] { Slot() = nullptr; });
    }
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> slot;
        return slot;
    }
    static T* FindInScene() {
        engine::Scene& scene = engine::SceneManager::ActiveScene();
        for (int i = 0; i < scene.RootCount(); ++i)
            if (T* found = scene.GetRoot(i)->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }
    static std::string FullTypeName() {
        int status = 0;
        char* readable = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && readable != nullptr ? readable : typeid(T).name();
        std::free(readable);
        return name;
    }
};

}  // namespace PUX_Cat
