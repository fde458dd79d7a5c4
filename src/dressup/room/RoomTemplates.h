#pragma once

namespace dressup {

// Registers the placed-item templates "Prefabs/RoomItem" and "Prefabs/BodyRoomItem", and the
// saved rooms' miniature item "Prefabs/RoomSaveItem".
void RegisterRoomTemplates();

}  // namespace dressup
