#pragma once

#include <functional>

namespace engine {

// Whose lifetime a singleton shares: the whole process, the dress-up scene or the cat-house scene.
enum class SingletonScope { Process, Dressup, CatHouse };

// Every singleton slot registers here, under its scope, with the way to empty it. Leaving a scene
// drops that scene's scope in one call; a test drops them all to start like a fresh process.
//
//   class DataManager : public engine::SingleTon<DataManager, engine::SingletonScope::Dressup> {...};
//   engine::SingletonScopes::Drop(engine::SingletonScope::Dressup);   // leaving the dress-up scene
//
// A holder of its own kind (a scene component's static slot) registers itself when it fills the
// slot: SingletonScopes::Register(SingletonScope::CatHouse, &slot, [] { slot = nullptr; });
class SingletonScopes {
public:
    // Remembers how to empty `slot`; registering a slot that is already registered does nothing.
    static void Register(SingletonScope scope, const void* slot, std::function<void()> drop);
    // Empties every slot of `scope`, the last registered first. A slot filled again while its
    // scope is dropped stays, registered anew.
    static void Drop(SingletonScope scope);
    // Drops the scene scopes, then the process scope.
    static void DropAll();
    // Whether `slot` is registered (under any scope).
    static bool IsRegistered(const void* slot);
};

}  // namespace engine
