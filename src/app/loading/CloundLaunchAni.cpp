/*
 * Awake collects and prepares the cloud pieces under this node; Open() and Close() then run them
 * together.
 */
#include "app/loading/CloundLaunchAni.h"

#include "platform/core/Node.h"

namespace app {

void CloundLaunchAni::Awake() {
    pieces.clear();
    for (CanvasSortLayer* piece : GetNode()->GetComponentsInChildren<CanvasSortLayer>(true)) {
        piece->Init();
        pieces.emplace_back(piece);
    }
}

void CloundLaunchAni::Run(bool restart) {
    for (auto& piece : pieces) {
        if (!piece) continue;
        if (restart)
            piece->Restart();
        else
            piece->PlayBackwards();
    }
}

// On a node named "Open" this passes true, so the pieces restart towards their end positions.
void CloundLaunchAni::Close() { Run(GetNode()->Name() != "Close"); }

void CloundLaunchAni::Open() { Run(GetNode()->Name() == "Close"); }

}  // namespace app
