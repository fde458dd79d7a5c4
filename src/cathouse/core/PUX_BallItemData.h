#pragma once

#include <vector>

namespace PUX_Cat {

// The saved board, and one saved cell of it: `pos` the cell index and `lv` the cat level
// (-1: empty or locked). Cells are read from the preferences the first time they are asked for
// and stored whenever one is set.
class PUX_BallItemData {
public:
    int pos = -1;
    int lv = -1;

    // The record of cell i.
    PUX_BallItemData Get(int i);
    // Keeps the record of cell i and stores its pos and lv.
    void Set(int i, const PUX_BallItemData& record);

private:
    std::vector<PUX_BallItemData> cells_;
};

}  // namespace PUX_Cat
