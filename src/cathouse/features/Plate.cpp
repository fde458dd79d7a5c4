/*
 * Spins the prize wheel to a chosen sector and then calls back. ToTurn stores the prize and the
 * callback and starts StartToRoll, which speeds up, turns at full speed and brakes towards the
 * angle from RestAngle. All movement goes through Turn, so angle_ is the true position from which
 * braking is planned.
 */
#include "cathouse/features/Plate.h"

#include <cmath>

#include "cathouse/features/SceneRandom.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"

namespace PUX_Cat {

void Plate::Awake() { Instance = this; }

void Plate::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

float Plate::RestAngle(int prize, int count) {
    // Prize 3 rests at zero. With 8 sectors, prize 1 gives index 2 and 90 degrees; prize 5 gives 6
    // and 270. The second remainder keeps the index from going negative for large prizes. count
    // must not be zero.
    const int index = ((count + 3 - prize) % count + count) % count;
    return 360.0f / static_cast<float>(count) * static_cast<float>(index);
}

void Plate::ToTurn(int prize, std::function<void()> stop) {
    // A request during a spin is dropped along with its callback.
    if (spinning_) return;
    rand = prize;
    stop_ = std::move(stop);
    spinning_ = true;
    StartCoroutine(StartToRoll());
}

void Plate::Turn(float degrees) {
    angle_ -= degrees;
    GetNode()->SetLocalEulerAngles({0, 0, angle_});
}

engine::Routine Plate::StartToRoll() {
    const float target = RestAngle(rand, sectors);
    float speed = 0;
    while (true) {
        const float dt = engine::Time::deltaTime;
        Turn(speed * dt);
        speed += a0 * dt;
        if (speed >= v) break;
        co_await engine::NextFrame{};
    }
    speed = v;
    co_await engine::NextFrame{};
    for (float travelled = 0; travelled < static_cast<float>(rollNumOnStage1) * 360;) {
        const float dt = engine::Time::deltaTime;
        travelled += v * dt;
        Turn(speed * dt);
        co_await engine::NextFrame{};
    }
    float theta = std::fmod(angle_, 360.0f);
    if (theta < 0) theta += 360;
    // Turning lowers angle_, so covering theta plus target ends at minus target. From 300 with
    // target 90, f is 30 and the wheel reaches 270, the same as -90.
    float f = theta + target;
    if (f >= 360) f -= 360;
    const float distance = static_cast<float>(rollNumOnStage2) * 360 + f;
    // A little less than the exact deceleration: the wheel runs a few degrees past the middle.
    const float brake = speed * speed / (2 * distance) - static_cast<float>(SceneRandom::Range(10, 19));
    while (true) {
        const float dt = engine::Time::deltaTime;
        speed -= brake * dt;
        if (speed < 0) break;
        Turn(speed * dt);
        co_await engine::NextFrame{};
    }
    // The state is reset before the callback runs, so the callback may start another spin.
    spinning_ = false;
    const auto stop = std::move(stop_);
    stop_ = nullptr;
    if (stop) stop();
}

}  // namespace PUX_Cat
