/*
 * Looks the board up on each call and keeps nothing between draws.
 */
#include "cathouse/features/SceneRandom.h"

#include "cathouse/core/PUX_ItemManger.h"

namespace PUX_Cat {

int SceneRandom::Range(int low, int high) {
    PUX_ItemManger* board = PUX_ItemManger::_instance.Get();
    return board != nullptr ? board->Random(low, high) : low;
}

}  // namespace PUX_Cat
