#pragma once

namespace dressup {

// Registers the placed-item templates "Prefabs/RoomItem" and "Prefabs/BodyRoomItem".
void RegisterRoomTemplates();

}  // namespace dressup
