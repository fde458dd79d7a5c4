#pragma once

#include "cathouse/core/PopPanel.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// Opened by the scene driver when the player was away more than a minute: shows how long, and
// marks the player as seen again so the same absence is not offered twice.
class OfflinePanel : public PopPanel {
public:
    engine::Ref<engine::Text> tipTxt;
    engine::Ref<engine::Text> exitTimeText;

protected:
    void OnInit() override;
    void OnShown() override;
};

}  // namespace PUX_Cat
