/*
 * Plays a burst of images that fly from their groups to a target node. Play shows the groups for
 * the level and starts one Fly coroutine per flying group; Fly launches its images a frame apart,
 * waits, and calls Finish. Finish and OnDisable both destroy the effect, and `finished_` lets only
 * the first of them act.
 */
#include "dressup/economy/GoldAnim.h"

#include <cmath>
#include <string>

#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace dressup {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseUpSeconds = 0.05f;
constexpr float kPulseDownSeconds = 0.02f;
constexpr float kLingerSeconds = 1;

engine::Node* Group(engine::Node* effect, int number) { return effect->FindChild("Lv" + std::to_string(number)); }

// A world point in the frame of `node`'s parent, where its local moves happen.
engine::Vec3 InParentFrame(const engine::Node* node, engine::Vec3 world) {
    const engine::Node* parent = node->Parent();
    if (parent == nullptr) return world;
    // Only x and y are converted; the point's z is dropped.
    return parent->WorldMatrix().Inverse().Apply(world.xy());
}

void Pulse(const engine::Ref<engine::Node>& target) {
    engine::Node* node = target.Get();
    if (node == nullptr) return;
    // Landings can overlap, so a running pulse is rewound first; otherwise the new one would start
    // from an enlarged scale.
    engine::Tweens::Rewind(node);
    engine::Sequence pulse = engine::Tweens::NewSequence();
    pulse.Append(engine::Tweens::Scale(node, kPulseScale, kPulseUpSeconds));
    pulse.Append(engine::Tweens::Scale(node, 1.0f, kPulseDownSeconds));
    pulse.SetTarget(engine::Ref<engine::Object>(node));
}

}  // namespace

void GoldAnim::Play(engine::Node* target, Level level) {
    engine::Node* effect = GetNode();
    effect->SetActive(true);
    playing_ = true;
    // Level values start at 0: Lv3 is 2, which shows groups 1 to 3.
    const int groups = static_cast<int>(level) + 1;
    for (int number = 1; number <= 5; ++number)
        if (engine::Node* group = Group(effect, number)) group->SetActive(number <= groups);
    const engine::Ref<engine::Node> aim(target);
    // Group 3 flies at every level (hidden below Lv3), as the effect always did.
    const bool flies[5] = {true, level > Level::Lv1, true, level >= Level::Lv4, level == Level::Lv5};
    for (int number = 1; number <= 5; ++number)
        if (engine::Node* group = Group(effect, number); group != nullptr && flies[number - 1])
            StartCoroutine(Fly(group, aim));
}

engine::Routine GoldAnim::Fly(engine::Node* group, engine::Ref<engine::Node> target) {
    // The effect can be destroyed between frames, so the group is held by Ref and tested on each
    // pass.
    const engine::Ref<engine::Node> images(group);
    // Read once: images fly to where the target was at the start, or to the origin if there is
    // none.
    const engine::Vec3 to = target ? target->Position() : engine::Vec3{};
    for (int index = 0; images && index < images->ChildCount(); ++index) {
        Launch(images->GetChild(index), index, to, target);
        co_await engine::NextFrame{};
    }
    // The wait outlasts the last flight, 0.4 + 0.25 = 0.65 seconds, and the 0.07 second pulse
    // after it.
    co_await engine::WaitSeconds{kLingerSeconds};
    Finish();
}

void GoldAnim::Launch(engine::Node* image, int index, engine::Vec3 to, engine::Ref<engine::Node> target) const {
    const engine::Vec3 from = InParentFrame(image, image->Position());
    const engine::Vec3 end = InParentFrame(image, to);
    engine::Sequence flight = engine::Tweens::NewSequence();
    if (index % 2 == 1) {
        // From (50, 40) to (350, 440) the turning point is (-150, 240).
        const engine::Vec3 bend{-(std::abs(end.x - from.x) / 2), (end.y + from.y) / 2, 0};
        flight.Append(engine::Tweens::LocalMove(image, bend, kOutSeconds).SetEase(engine::Ease::InBack));
        flight.Append(engine::Tweens::LocalMove(image, end, kInSeconds));
        flight.AppendCallback([target] { Pulse(target); });
    } else {
        // For an end at (350, 440) the turning point is (420, 220). These flights do not pulse the
        // target, so four images give two pulses.
        const engine::Vec3 bend{end.x + kSwing, end.y / 2, 0};
        flight.Append(engine::Tweens::LocalMove(image, bend, kOutSeconds).SetEase(engine::Ease::InBack));
        flight.Append(engine::Tweens::LocalMove(image, end, kInSeconds));
    }
    flight.SetTarget(engine::Ref<engine::Object>(image));
}

void GoldAnim::Finish() {
    // The first group to finish ends the whole effect.
    if (finished_) return;
    // Set before the holder is hidden, because that can call OnDisable, which must then do
    // nothing.
    finished_ = true;
    engine::Object::Destroy(GetNode());
    if (engine::Node* holder = GetNode()->Parent()) holder->SetActive(false);
}

void GoldAnim::OnDisable() {
    // An effect that is disabled before Play is kept.
    if (!playing_ || finished_) return;
    finished_ = true;
    engine::Object::Destroy(GetNode());
}

}  // namespace dressup
