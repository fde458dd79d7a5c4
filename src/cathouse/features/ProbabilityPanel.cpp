/*
 * Fills a list once from the turn table, one row per entry, and then shows or hides the whole
 * panel by scaling it between 0 and 1. Create leaves the node inactive at zero scale, which is the
 * state the enter step grows from and the exit step returns to.
 */
#include "cathouse/features/ProbabilityPanel.h"

#include <spdlog/fmt/fmt.h>

#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PanelController.h"
#include "platform/tween/Tweens.h"

namespace PUX_Cat {

void ProbabilityPanel::Create() {
    auto& data = PUX_DataManager::Instance();
    for (const auto& [key, row] : data.TurnDict()) {
        engine::Node* item = grid ? PUX_AssetManager::Instance().Instantiate("Other/probabilityItem", grid.Get()) : nullptr;
        // A missing grid or a row that can't be instantiated ends the list here, but the title,
        // the close button and the hidden start state are still set up below.
        if (item == nullptr) break;
        if (engine::Node* des = item->FindChild("des")) PUX_Look::SetText(des->GetComponent<engine::Text>(), row.text);
        if (engine::Node* odds = item->FindChild("jilv"))
            if (auto* text = odds->GetComponent<engine::Text>()) text->SetText(fmt::format("{0}%", row.probability));
    }
    PUX_Look::SetText(title.Get(), 2029);
    if (close) close->onClick.Connect([] {
        if (!PUX_DataManager::OnClose) PanelController::Instance().BackFunction();
    });
    GetNode()->SetLocalScale({0, 0, 1});
    GetNode()->SetActive(false);
}

void ProbabilityPanel::ON_OnPanelEnterFromPre() {
    engine::Node* node = GetNode();
    node->SetActive(true);
    node->SetAsLastSibling();
    engine::Tweens::Kill(node);
    engine::Tweens::Scale(node, 1, 0.2f);
}

void ProbabilityPanel::CC_OnPanelExitToPre() {
    engine::Node* node = GetNode();
    // An unfinished opening is cancelled first, so two tweens don't pull the scale in opposite
    // directions. The node stays active until the shrink completes, or the animation would not be
    // seen.
    engine::Tweens::Kill(node);
    engine::Tweens::Scale(node, 0, 0.2f).OnComplete([held = engine::Ref<engine::Node>(node)] {
        if (held) held->SetActive(false);
    });
}

}  // namespace PUX_Cat
