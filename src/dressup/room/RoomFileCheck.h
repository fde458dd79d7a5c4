#pragma once

#include "dressup/data/JsonManager.h"

namespace dressup {

// A room as read from a file, with what could never be placed left out (logged): records of
// ids the catalogue does not have, and saved looks of slots that do not exist. Catalogue items
// take their category and their limit per room from the catalogue, not from the file.
RoomList CheckedRoom(const RoomList& saved);

}  // namespace dressup
