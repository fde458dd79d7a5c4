#pragma once

namespace dressup {

// Registers the cell templates of the wardrobe, room and suit grids:
// "Prefabs/SmallEquipItem", "Prefabs/RoomSmallEquipItem" and "Prefabs/TaoItem".
void RegisterWardrobeTemplates();

}  // namespace dressup
