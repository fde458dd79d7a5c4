/*
 * Forwards a delayed call to the component's own Invoke, moving the callable along.
 */
#include "cathouse/core/Helper.h"

namespace PUX_Cat {

void Helper::DelayCall(float seconds, std::function<void()> action) { Invoke(seconds, std::move(action)); }

}  // namespace PUX_Cat
