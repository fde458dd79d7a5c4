#pragma once

namespace dressup {

// What a capture photographs.
enum class CameraType { Body = 0, Head = 1, Room = 2, SaveBody = 3 };

}  // namespace dressup
