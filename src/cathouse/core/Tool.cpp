/*
 * Builds the tweens, countdowns and flights that the panels share, and keeps no state about them
 * in the Tool object. Some recipes return a sequence that is not paused here, while those passed
 * through Paused wait for their caller to start them. The warning recipes first rewind and reset
 * their node, so they can be called again while an earlier run is still under way. Callbacks that
 * touch a node, text or picture later hold a Ref and test it, because the object may be gone by
 * then.
 */
#include "cathouse/core/Tool.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <random>
#include <string_view>

#include "platform/device/Device.h"
#include "platform/tween/Tweens.h"

namespace PUX_Cat {
namespace {

using engine::Ease;
using engine::Sequence;
using engine::Tweens;

// Auto-kill is turned off so that a finished sequence is kept and can be started again.
Sequence Paused(Sequence sequence) {
    sequence.SetAutoKill(false).SetPaused(true);
    return sequence;
}

// Gives 0 to 1000, both included, which Collect divides by 1000 for a share from 0 to 1. The
// generator is seeded once, at the first call.
int RandomPercent() {
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 1000)(random);
}

// 3725 gives "01:02:05". Hours do not wrap into days: 90000 gives "25:00:00".
std::string ClockText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

Tool& Tool::instance() {
    static Tool tool;
    return tool;
}

Sequence Tool::ScaleWarn(engine::Node* t, float scale, float time) { return ScaleLoopWarn(t, scale, time, 1); }

Sequence Tool::ScaleLoopWarn(engine::Node* t, float scale, float time, int loops) {
    // Without the rewind and the reset, a call during an earlier bounce would start from a
    // half-scaled node.
    Tweens::Rewind(t);
    t->SetLocalScale({1, 1, 1});
    Sequence sequence = Tweens::NewSequence();
    // The max keeps 0 and negative counts from SetLoops, where -1 means endless and the closing
    // tween would not be reached. With 3 loops the node goes up, down and up, and the next tween
    // brings it to 1; an even count already ends at 1.
    sequence.Append(Tweens::Scale(t, scale, time).SetEase(Ease::OutQuad).SetLoops(std::max(1, loops), engine::LoopType::Yoyo));
    sequence.Append(Tweens::Scale(t, 1, time).SetEase(Ease::OutQuad));
    sequence.SetTarget(t);
    return sequence;
}

Sequence Tool::Warning(engine::CanvasGroup* group, std::function<void()> action, float startY, float endY,
                       float time) {
    engine::Node* node = group->GetNode();
    // The move acts on the node and the fade on the group, so both are rewound.
    Tweens::Rewind(node);
    Tweens::Rewind(group);
    group->alpha = 1;
    node->SetLocalPosition({0, startY, 0});
    engine::Ref<engine::Node> held(node);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::LocalMoveY(node, endY, time).SetEase(Ease::OutCubic));
    sequence.AppendInterval(time);
    sequence.Append(Tweens::Fade(group, 0, 0.3f));
    sequence.AppendCallback([held, startY, action = std::move(action)] {
        if (held) held->SetLocalPosition({0, startY, 0});
        if (action) action();
    });
    sequence.SetTarget(node);
    return sequence;
}

Sequence Tool::DropWarn(engine::Node* rt, float startY, float endY, float time) {
    if (!rt->ActiveSelf()) rt->SetActive(true);
    Tweens::Rewind(rt);
    // Only y is replaced; x and z keep their values, whereas Warning sets them to 0.
    engine::Vec3 position = rt->LocalPosition();
    position.y = startY;
    rt->SetLocalPosition(position);
    engine::Ref<engine::Node> held(rt);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::LocalMoveY(rt, endY, time).SetEase(Ease::OutQuart));
    sequence.AppendInterval(3);
    sequence.Append(Tweens::LocalMoveY(rt, startY, time).SetEase(Ease::OutQuart));
    // The banner is hidden once it is back at startY; the next DropWarn switches it on again.
    sequence.AppendCallback([held] {
        if (held) held->SetActive(false);
    });
    sequence.SetTarget(rt);
    return sequence;
}

engine::Routine Tool::Countdown(engine::Component* host, int seconds, engine::Text* text, std::string format,
                                std::function<void()> action, float step) {
    engine::Ref<engine::Text> shown(text);
    engine::Ref<engine::Component> owner(host);
    while (true) {
        // The wait comes before the test, so nothing is written at the start. From 3 with a step
        // of 1, the text reads 2, 1 and 0 after one, two and three seconds, and the action runs
        // after the fourth.
        co_await engine::WaitSeconds{step};
        if (seconds <= 0) {
            if (action) action();
            co_return;
        }
        --seconds;
        if (shown) shown->SetText(fmt::format(fmt::runtime(format), ClockText(seconds)));
        // When the host is gone the count stops here and the action is not run.
        if (!owner) co_return;
    }
}

engine::Routine Tool::Timerdown(int seconds, std::function<void()> action) {
    co_await engine::WaitSeconds{static_cast<float>(seconds)};
    if (action) action();
}

void Tool::Collect(const std::vector<engine::Node*>& items, engine::Node* target, float duration,
                   std::function<void()> action) {
    // With nothing to fly, the action runs at once, so a caller that continues in it is not left
    // waiting.
    if (items.empty() || target == nullptr) {
        if (action) action();
        return;
    }
    struct Flight {
        int arrived = 0;
        int total = 0;
        std::function<void()> action;
    };
    // All the flights share this one counter, which lives as long as a completion handler still
    // holds it. The total is fixed before the first flight starts.
    auto flight = std::make_shared<Flight>(Flight{0, static_cast<int>(items.size()), std::move(action)});
    engine::Ref<engine::Node> goal(target);
    for (engine::Node* item : items) {
        // The flight time lies between a third of the duration and all of it: for 0.9 s and a draw
        // of 500 it is 0.3 + 0.6 * 0.5 = 0.6 s.
        const float d = duration / 3 + (duration - duration / 3) * static_cast<float>(RandomPercent()) / 1000.0f;
        // The shrinking fills the last 40 percent of the flight and ends with it: for d = 0.6 it
        // starts at 0.36 s and takes 0.24 s.
        Tweens::Scale(item, 0, 0.4f * d).SetDelay(0.6f * d).SetEase(Ease::InCirc);
        Tweens::Move(item, target->Position(), d).SetEase(Ease::InQuad).OnComplete([flight, goal] {
            if (++flight->arrived == 1 && goal) Tool::instance().ScaleWarn(goal.Get(), 1.15f, 0.15f);
            if (flight->arrived == flight->total && flight->action) flight->action();
        });
    }
}

Sequence Tool::Shake2D(engine::Node* t, float angle, float delay) {
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendInterval(delay);
    sequence.Append(Tweens::Rotate(t, angle, 0.03f));
    // Six legs are an even number, so the swing ends back at `angle` before the last tween returns
    // it to 0. One pass takes the delay plus 0.03 + 0.36 + 0.05 = 0.44 s.
    sequence.Append(Tweens::Rotate(t, -angle, 0.06f).SetLoops(6, engine::LoopType::Yoyo));
    sequence.Append(Tweens::Rotate(t, 0, 0.05f));
    sequence.SetLoops(-1, engine::LoopType::Restart).SetTarget(t);
    return sequence;
}

// 1.25 gives 2 and 3.0, written as "3", gives 0. An exponent is not counted: "1.5e-07" gives 1.
int Tool::FloatDigits(float f) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), f);
    if (error != std::errc{}) return 0;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const auto point = text.find('.');
    if (point == std::string_view::npos) return 0;
    const auto exponent = text.find('e');
    const auto stop = exponent == std::string_view::npos ? text.size() : exponent;
    return static_cast<int>(stop - point - 1);
}

Sequence Tool::ShowDelete(engine::Node* t, float scale, float time, Ease ease) {
    t->SetLocalScale({1, 1, 1});
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Scale(t, scale, time).SetEase(ease));
    sequence.SetTarget(t);
    return Paused(sequence);
}

// Unlike the other overload this one does not pause its sequence, and it makes no use of the
// second node or the flag.
Sequence Tool::ShowDelete(engine::Node* t, engine::Node* /*other*/, float scale, float time, int loops, bool /*flag*/) {
    return ScaleLoopWarn(t, scale, time, loops);
}

Sequence Tool::BtnBounce(engine::Node* t) {
    // One pass takes 0.5 s of bouncing and 1.3 s of rest, and ends at scale 1, so the repeat has
    // no jump.
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Scale(t, 1.08f, 0.15f));
    sequence.Append(Tweens::Scale(t, 1, 0.15f));
    sequence.Append(Tweens::Scale(t, 1.05f, 0.1f));
    sequence.Append(Tweens::Scale(t, 1, 0.1f));
    sequence.AppendInterval(1.3f);
    sequence.SetLoops(-1).SetTarget(t);
    return Paused(sequence);
}

Sequence Tool::Rotate(engine::Node* t, float time, int loops) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::RotateBy(t, -360, time).SetEase(Ease::Linear));
    // Each loop goes on from the angle the last one reached, and the linear ease keeps the speed
    // even across the join.
    sequence.SetLoops(loops, engine::LoopType::Incremental).SetTarget(t);
    return Paused(sequence);
}

Sequence Tool::Flicker(engine::Graphic* a, engine::Graphic* b) {
    engine::Ref<engine::Graphic> first(a);
    engine::Ref<engine::Graphic> second(b);
    auto show = [first, second](float alphaA, float alphaB) {
        return [first, second, alphaA, alphaB] {
            if (first) first->SetAlpha(alphaA);
            if (second) second->SetAlpha(alphaB);
        };
    };
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendCallback(show(0, 1));
    sequence.AppendInterval(0.2f);
    sequence.AppendCallback(show(1, 0));
    sequence.AppendInterval(0.2f);
    // This repeats the first callback, so the picture does not change when the loop starts over;
    // each picture shows for 0.2 s of a 0.4 s pass.
    sequence.AppendCallback(show(0, 1));
    sequence.SetLoops(-1).SetTarget(a);
    return Paused(sequence);
}

Sequence Tool::LeftToRight(const std::vector<engine::Node*>& items, float x, float time, Ease ease) {
    Sequence sequence = Tweens::NewSequence();
    float delay = 0;
    for (engine::Node* item : items) {
        // Three items start at 0, 0.05 and 0.1 s, so their slides overlap and the whole takes 0.1
        // s plus `time`.
        sequence.Insert(delay, Tweens::LocalMoveX(item, x, time).SetEase(ease));
        delay += 0.05f;
    }
    if (!items.empty()) sequence.SetTarget(items.front());
    return Paused(sequence);
}

bool Tool::IOSBangSreen() {
    static constexpr std::array<std::string_view, 8> notched = {"iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2",
                                                                "iPhone11,6", "iPhone12,1", "iPhone12,3", "iPhone12,5"};
    const std::string model = engine::Device::DeviceModel();
    // The whole model string must match, so a model outside the list gives false.
    return std::find(notched.begin(), notched.end(), model) != notched.end();
}

}  // namespace PUX_Cat
