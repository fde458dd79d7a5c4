/*
 * Looks up its curtain once, then times the callback separately from the closing, so it is
 * scheduled even without a curtain.
 */
#include "app/loading/AirShow.h"

#include "platform/core/Node.h"

namespace app {

void AirShow::OnOpen(std::function<void()> callback) {
    if (!initialised) {
        initialised = true;
        if (engine::Node* child = GetNode()->FindChild("Open")) Open = child->GetComponent<CloundLaunchAni>();
    }
    GetNode()->SetActive(true);
    if (Open) Open->Close();
    Invoke(0.5f, std::move(callback));
}

}  // namespace app
