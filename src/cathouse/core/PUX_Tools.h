#pragma once

#include "cathouse/core/SingleTon.h"

namespace PUX_Cat {

// Holds nothing; kept so that leaving the scene drops the same singletons the game always had.
class PUX_Tools : public SingleTon<PUX_Tools> {};

}  // namespace PUX_Cat
