#pragma once

#include "platform/core/SingleTon.h"

namespace PUX_Cat {

// One lazily created instance per class, living until the cat-house scene is left: leaving drops
// the cat-house scope (engine::SingletonScopes), and the next Instance() makes a fresh one.
template <class T>
using SingleTon = engine::SingleTon<T, engine::SingletonScope::CatHouse>;

}  // namespace PUX_Cat
