#pragma once

#include <memory>

#include "platform/core/SingletonScopes.h"

namespace engine {

// One lazily created instance per class, living in scope S (see SingletonScopes). DropInstance()
// drops it alone; the next Instance() makes a fresh one.
template <class T, SingletonScope S = SingletonScope::Process>
class SingleTon {
public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) {
            slot = std::make_unique<T>();
            SingletonScopes::Register(S, &slot, [] { Slot().reset(); });
        }
        return *slot;
    }
    static bool Exists() { return Slot() != nullptr; }
    static void DropInstance() { Slot().reset(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace engine
