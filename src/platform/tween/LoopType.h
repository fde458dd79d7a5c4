#pragma once

namespace engine {

// How a tween with several loops starts each loop after the first.
enum class LoopType {
    Restart,      // from the start again
    Yoyo,         // the other way, back and forth
    Incremental,  // from where the last loop ended, adding its change again
};

}  // namespace engine
