/*
 * Keeps the board's cells in a vector backed by two integer preferences per cell, each keyed by a
 * prefix and the cell index. Get fills a cell from the store on demand, and Set writes to both.
 * The same class serves as board and as record; a record returned by Get has no cells of its own.
 */
#include "cathouse/core/PUX_BallItemData.h"

#include <string>

#include "cathouse/core/PUX_Const.h"
#include "cathouse/core/PUX_PrefsStore.h"

namespace PUX_Cat {
namespace {

std::string Key(const char* prefix, int i) { return prefix + std::to_string(i); }

}  // namespace

PUX_BallItemData PUX_BallItemData::Get(int i) {
    if (i < 0) return {};
    if (cells_.size() < static_cast<std::size_t>(PUX_Const::BigGridSum)) cells_.resize(PUX_Const::BigGridSum);
    if (static_cast<std::size_t>(i) >= cells_.size()) cells_.resize(static_cast<std::size_t>(i) + 1);
    PUX_BallItemData& cell = cells_[static_cast<std::size_t>(i)];
    auto& store = PUX_PrefsStore::Instance();
    // -1 also means "not read yet", so an empty cell's level is looked up again on each call.
    if (cell.pos == -1) cell.pos = store.GetInt(Key(PUX_Const::PUX_BallPos, i), i);
    if (cell.lv == -1) cell.lv = store.GetInt(Key(PUX_Const::PUX_BallLv, i), -1);
    PUX_BallItemData copy;
    copy.pos = cell.pos;
    copy.lv = cell.lv;
    return copy;
}

void PUX_BallItemData::Set(int i, const PUX_BallItemData& record) {
    if (i < 0) return;
    // Called for its side effect: it grows cells_ until index i is valid.
    Get(i);
    cells_[static_cast<std::size_t>(i)].pos = record.pos;
    cells_[static_cast<std::size_t>(i)].lv = record.lv;
    auto& store = PUX_PrefsStore::Instance();
    store.SetInt(Key(PUX_Const::PUX_BallPos, i), record.pos);
    store.SetInt(Key(PUX_Const::PUX_BallLv, i), record.lv);
}

}  // namespace PUX_Cat
