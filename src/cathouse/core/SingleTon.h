#pragma once

#include <memory>

namespace PUX_Cat {

// One lazily created instance per class, living until the cat-house scene is left.
// DropInstance() drops it; the next Instance() makes a fresh one.
template <class T>
class SingleTon {
public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<T>();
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

}  // namespace PUX_Cat
