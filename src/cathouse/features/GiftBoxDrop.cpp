/*
 * Adds new gift boxes to a saved waiting counter, tries to place the whole counter on the board,
 * and writes back what is left. Boxes from earlier gifts are therefore tried again with each new
 * one: 2 waiting plus 3 given with 4 free cells leave 1.
 */
#include "cathouse/features/GiftBoxDrop.h"

#include <functional>

#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Item.h"
#include "cathouse/core/PUX_ItemManger.h"

namespace PUX_Cat {
namespace {

// Puts waiting boxes on free cells; a box the cell refuses (no cat level to draw yet) keeps waiting.
int Place(int waiting, const std::function<void(PUX_Item&)>& put) {
    PUX_ItemManger* board = PUX_ItemManger::_instance.Get();
    for (int tries = waiting; board != nullptr && tries > 0; --tries) {
        // The front is read afresh on each pass, since filling a cell may change the list.
        if (board->DisableList.empty() || !board->DisableList.front()) break;
        PUX_Item& cell = *board->DisableList.front();
        put(cell);
        if (!cell.HasContent()) break;
        --waiting;
    }
    return waiting;
}

}  // namespace

void GiftBoxDrop::Ordinary(int count) {
    PUX_GameData& game = PUX_DataManager::Instance().GameData();
    // Saved before placing; without a board Place returns the number unchanged, never calls the
    // lambda, and the boxes stay counted.
    game.SetAirOverFlow(game.AirOverFlow() + count);
    PUX_ItemManger* board = PUX_ItemManger::_instance.Get();
    const int left = Place(game.AirOverFlow(), [board](PUX_Item& cell) { cell.SetInsSurprise(board->surprise2); });
    game.SetAirOverFlow(left);
}

void GiftBoxDrop::High(int count, bool grand) {
    PUX_GameData& game = PUX_DataManager::Instance().GameData();
    game.SetHighAirOverFlow(game.HighAirOverFlow() + count);
    PUX_ItemManger* board = PUX_ItemManger::_instance.Get();
    const int left = Place(game.HighAirOverFlow(), [board, grand](PUX_Item& cell) {
        if (grand)
            cell.SetInsSurpriseHigh(board->surprise4, true);
        else
            cell.SetInsSurprise(board->surprise4);
    });
    game.SetHighAirOverFlow(left);
}

}  // namespace PUX_Cat
