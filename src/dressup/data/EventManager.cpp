/*
 * Runs one back-button action per call, popped before it runs so that it may itself push another.
 */
#include "dressup/data/EventManager.h"

namespace dressup {

void EventManager::OnAndroidReturn() {
    if (androidBack.empty()) return;
    auto action = std::move(androidBack.back());
    androidBack.pop_back();
    if (action) action();
}

}  // namespace dressup
