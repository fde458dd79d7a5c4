/*
 * Creates a row for each time-prop record, fits the layout to their number and recomputes the
 * rewards whenever the panel is shown. Create leaves the row objects in TimePropDict, which owns
 * them, and OnShown walks that list to set the rewards.
 */
#include "cathouse/features/TimePropPanel.h"

#include <memory>
#include <string>

#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/TimePropItem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace PUX_Cat {

void TimePropPanel::Create() {
    PopPanel::Create();
    if (!grid) return;
    auto& data = PUX_DataManager::Instance();
    auto& assets = PUX_AssetManager::Instance();
    const int rows = static_cast<int>(data.TimePropTable().size());
    // Record numbers start at 1. A row that cannot be made is skipped, so a place in TimePropDict
    // need not match its record; OnShown therefore goes by Index().
    for (int i = 1; i <= rows; ++i)
        if (engine::Node* row = assets.Instantiate("Other/TimePropItem", grid.Get())) {
            // Each row by its own name, for scripts and tests.
            row->SetName("TimePropItem" + std::to_string(i));
            data.TimePropDict().push_back(std::make_unique<TimePropItem>(row, i));
        }
    FitRows(rows);
}

void TimePropPanel::FitRows(int rows) {
    if (rows > rowsAtFullSize) {
        // Five rows in room for four are scaled to 4 / 5 = 0.8.
        const float scale = static_cast<float>(rowsAtFullSize) / static_cast<float>(rows);
        grid->SetLocalScale({scale, scale, 1});
        return;
    }
    // A short table: the card and the grid give up the height of the rows they lack.
    auto* layout = grid->GetComponent<engine::GridLayoutGroup>();
    if (rows == rowsAtFullSize || layout == nullptr) return;
    // Three rows with cells of 240 and a gap of 22 leave one row spare, 262 to take off.
    const float spare = static_cast<float>(rowsAtFullSize - rows) * (layout->cellSize.y + layout->spacing.y);
    for (engine::Node* node : {grid.Get(), GetNode()->FindChild("BG")})
        if (auto* rect = node ? node->GetComponent<engine::RectTransform>() : nullptr)
            rect->SetSizeDelta(rect->SizeDelta() - engine::Vec2{0, spare});
    engine::LayoutRebuilder::MarkDirty();
}

void TimePropPanel::OnShown() {
    PUX_ItemManger* board = PUX_ItemManger::_instance.Get();
    // Without a board the income counts as 0, and so do the rewards.
    const engine::BigInteger perSecond = board != nullptr ? board->GetAllCoin() : engine::BigInteger(0);
    for (auto& item : PUX_DataManager::Instance().TimePropDict())
        item->SetRaward(perSecond * engine::BigInteger(TimePropItem::Seconds(item->Index())));
}

}  // namespace PUX_Cat
