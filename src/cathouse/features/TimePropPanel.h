#pragma once

#include "cathouse/core/PopPanel.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"

namespace PUX_Cat {

// Sells bundles of the board's income for diamonds, one row per time-prop record; the rewards
// follow the income each time the panel opens.
class TimePropPanel : public PopPanel {
public:
    // "BG/Grid", where the rows go.
    engine::Ref<engine::Node> grid;
    // How many rows the card holds at full size; a longer table shrinks the grid to fit.
    int rowsAtFullSize = 4;

protected:
    void Create() override;
    void OnShown() override;

private:
    void FitRows(int rows);
};

}  // namespace PUX_Cat
