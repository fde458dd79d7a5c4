/*
 * Registers its node as the parent for placed items of one category.
 */
#include "dressup/room/RoomItemParent.h"

#include "dressup/data/DataManager.h"

namespace dressup {

void RoomItemParent::Start() { DataManager::Instance().RoomBodyEquipToTransform()[myEquipType] = GetNode(); }

}  // namespace dressup
