#pragma once

namespace app {

// The three full-screen views of the dress-up scene.
enum class ViewType { Start = 0, Dress = 1, Room = 2 };

}  // namespace app
