#pragma once

#include <vector>

#include "app/loading/CanvasSortLayer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace app {

// The cloud curtain. On the curtain named "Close", Close() plays the pieces backwards and Open()
// restarts them; on any other curtain the two are the other way round.
class CloundLaunchAni : public engine::Component {
public:
    std::vector<engine::Ref<CanvasSortLayer>> pieces;

    void Awake() override;
    void Open();
    void Close();

private:
    void Run(bool restart);
};

}  // namespace app
