/*
 * Play starts each child coin after its own random delay of up to 1.5 seconds. While loop is set,
 * the end of a fall starts the next one without delay, and the random durations keep the coins out
 * of step.
 */
#include "cathouse/core/CoinRain.h"

#include <random>

#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace PUX_Cat {
namespace {

float Between(float low, float high) {
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_real_distribution<float>(low, high)(random);
}

}  // namespace

void CoinRain::Play() {
    for (int i = 0; i < GetNode()->ChildCount(); ++i) Fall(GetNode()->GetChild(i), Between(0, 1.5f));
}

void CoinRain::Fall(engine::Node* coin, float delay) {
    auto* area = GetNode()->GetComponent<engine::RectTransform>();
    if (area == nullptr) return;
    const engine::Vec2 size = area->Size();
    const float x = Between(-size.x / 2, size.x / 2);
    // Heights count from the centre: in an area 1920 high a coin starts at 1040, 80 above the top
    // edge, and ends at -1040.
    coin->SetLocalPosition({x, size.y / 2 + 80, 0});
    coin->SetLocalEulerAngles({0, 0, Between(0, 359)});
    const float seconds = Between(1.6f, 2.6f);
    engine::Ref<CoinRain> self(this);
    engine::Ref<engine::Node> held(coin);
    engine::Tweens::RotateBy(coin, Between(-360, 360), seconds).SetDelay(delay).SetEase(engine::Ease::Linear);
    engine::Tweens::LocalMove(coin, {x + Between(-60, 60), -size.y / 2 - 80, 0}, seconds)
        .SetDelay(delay)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self, held] {
            if (self && held && self->loop) self->Fall(held.Get(), 0);
        });
}

}  // namespace PUX_Cat
