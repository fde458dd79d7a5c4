#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace PUX_Cat {

// The spinning wheel: speeds up, cruises, then brakes so that it comes to rest with the prize's
// sector under the pointer, a few degrees past its middle.
class Plate : public engine::Component {
public:
    static inline engine::Ref<Plate> Instance;

    // Cruise speed (degrees a second), acceleration, full turns at cruise speed and full turns
    // added to the braking distance.
    float v = 1000;
    float a0 = 800;
    int rollNumOnStage1 = 1;
    int rollNumOnStage2 = 1;
    int sectors = 6;
    int rand = 1;

    void Awake() override;
    void OnDestroy() override;

    // Spins to `prize`; `stop` runs once the wheel has stopped.
    void ToTurn(int prize, std::function<void()> stop);
    bool Spinning() const { return spinning_; }
    // The wheel's rotation in degrees (negative is clockwise).
    float Angle() const { return angle_; }
    // The rotation at which the prize's sector sits under the pointer.
    static float RestAngle(int prize, int sectors = 6);

private:
    engine::Routine StartToRoll();
    void Turn(float degrees);

    std::function<void()> stop_;
    float angle_ = 0;
    bool spinning_ = false;
};

}  // namespace PUX_Cat
