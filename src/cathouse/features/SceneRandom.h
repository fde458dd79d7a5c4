#pragma once

namespace PUX_Cat {

// The reward draws take their numbers from the board's seedable source, so one seed fixes every
// draw of a scene.
class SceneRandom {
public:
    // Uniform integer in [low, high]; `low` when the scene has no board.
    static int Range(int low, int high);
};

}  // namespace PUX_Cat
