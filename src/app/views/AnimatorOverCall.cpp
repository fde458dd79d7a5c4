/*
 * Passes the clip's end event to the manager under this object's key, and removes the entry when
 * the object is destroyed.
 */
#include "app/views/AnimatorOverCall.h"

#include "app/views/AnimatorOverCallMgr.h"

namespace app {

void AnimatorOverCall::OnAnimationEvent(const std::string& functionName) {
    if (functionName != AnimatorOverCallMgr::kEventName) return;
    AnimatorOverCallMgr::Instance().Fire(key);
}

void AnimatorOverCall::OnDestroy() {
    if (AnimatorOverCallMgr::Exists()) AnimatorOverCallMgr::Instance().Remove(key);
}

}  // namespace app
