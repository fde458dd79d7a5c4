/*
 * Builds tweens for nodes and applies actions to groups of tweens found by target or id. Each node
 * function wraps a getter and a setter in lambdas and passes them through Bind, which either
 * registers a new tween or refuses a null node. The group functions build a predicate, collect
 * handles to the matching root tweens and then act on each handle. Install connects the frame
 * update and the shutdown to an app's phases.
 */
#include "platform/tween/Tweens.h"

#include <spdlog/spdlog.h>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenRegistry.h"

namespace engine {
namespace {

// Only compared by address, so that installing twice on the same app does not add the handlers
// twice and step each tween two times a frame.
const App* installedOn = nullptr;

// Matches are gathered first, so an action whose callbacks kill or create tweens is safe.
template <class Action>
int ForEachMatch(const std::function<bool(const TweenCore&)>& matches, Action action) {
    // Holds handles made from ids rather than pointers, since one action's callbacks may kill a
    // tween later in the list. The returned count is of the matches gathered, whatever happens to
    // them afterwards.
    std::vector<Tween> found;
    for (const TweenCore* core : TweenRegistry::Roots())
        if (matches(*core)) found.emplace_back(core->Id());
    for (Tween& tween : found) action(tween);
    return static_cast<int>(found.size());
}

std::function<bool(const TweenCore&)> OfTarget(const Object* target) {
    // The predicate keeps the object's id and not its pointer. A null target becomes an empty id,
    // which TweenCore::Targets rejects.
    const ObjectId id = target != nullptr ? target->Id() : ObjectId{};
    return [id](const TweenCore& core) { return core.Targets(id); };
}

std::function<bool(const TweenCore&)> WithTweenId(std::string_view id) {
    // An empty id matches nothing; otherwise it would select every tween that was never given one.
    // The view is not a copy, so the caller's text must last until the matches are gathered.
    return [id](const TweenCore& core) { return !id.empty() && core.settings.id == id; };
}

}  // namespace

void Tweens::Install(App& app) {
    if (installedOn == &app) return;
    installedOn = &app;
    app.AddPhaseHandler(App::Phase::Tweens, [] { Update(Time::deltaTime, Time::unscaledDeltaTime); });
    app.AddPhaseHandler(App::Phase::Shutdown, [] { Reset(); });
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) { TweenRegistry::Update(deltaTime, unscaledDeltaTime); }

void Tweens::Reset() {
    TweenRegistry::Reset();
    installedOn = nullptr;
}

Tween Tweens::Add(std::unique_ptr<TweenCore> core) { return Tween(TweenRegistry::Add(std::move(core))); }

// Refuse("Move", "a target") logs "tween Move: needs a target; nothing to animate". The default
// handle lets callers return a Tween in either case.
Tween Tweens::Refuse(const char* what, const char* missing) {
    spdlog::warn("tween {}: needs {}; nothing to animate", what, missing);
    return {};
}

Tween Tweens::Move(Node* node, Vec3 position, float duration) {
    // The lambdas keep the raw pointer, but a null node is harmless here because Bind returns
    // before either of them can run.
    return Bind<Vec3>(node, "Move", [node] { return node->Position(); }, [node](Vec3 p) { node->SetPosition(p); },
                      position, duration);
}

Tween Tweens::MoveX(Node* node, float x, float duration) {
    return BindAxis(node, "MoveX", &Node::Position, &Node::SetPosition, 0, x, duration);
}

Tween Tweens::MoveY(Node* node, float y, float duration) {
    return BindAxis(node, "MoveY", &Node::Position, &Node::SetPosition, 1, y, duration);
}

Tween Tweens::LocalMove(Node* node, Vec3 position, float duration) {
    return Bind<Vec3>(node, "LocalMove", [node] { return node->LocalPosition(); },
                      [node](Vec3 p) { node->SetLocalPosition(p); }, position, duration);
}

Tween Tweens::LocalMoveX(Node* node, float x, float duration) {
    return BindAxis(node, "LocalMoveX", &Node::LocalPosition, &Node::SetLocalPosition, 0, x, duration);
}

Tween Tweens::LocalMoveY(Node* node, float y, float duration) {
    return BindAxis(node, "LocalMoveY", &Node::LocalPosition, &Node::SetLocalPosition, 1, y, duration);
}

Tween Tweens::Scale(Node* node, float scale, float duration) { return Scale(node, Vec3{scale, scale, scale}, duration); }

Tween Tweens::Scale(Node* node, Vec3 scale, float duration) {
    return Bind<Vec3>(node, "Scale", [node] { return node->LocalScale(); }, [node](Vec3 s) { node->SetLocalScale(s); },
                      scale, duration);
}

// Drives only z, axis 2, of the local angles. The value is used as given, so going from 350 to 10
// turns back through 340 degrees.
Tween Tweens::Rotate(Node* node, float z, float duration) {
    return BindAxis(node, "Rotate", &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, 2, z, duration);
}

Tween Tweens::BindAxis(Node* node, const char* what, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), int axis,
                       float endValue, float duration) {
    // Returns a reference into the caller's vector, so one helper serves both reading and writing.
    // Any axis other than 0 or 1 selects z.
    const auto component = [axis](Vec3& v) -> float& { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    return Bind<float>(
        node, what,
        [node, get, component] {
            Vec3 v = (node->*get)();
            // The lambda's return type is a plain float, so the value is copied out before the
            // local vector goes away.
            return component(v);
        },
        [node, get, set, component](float value) {
            // The vector is read again on every write, so that tweens of different axes can share
            // a node. If x becomes 2 while the node stands at (1, 5, 0), it is set to (2, 5, 0),
            // and a y changed by another tween is kept.
            Vec3 v = (node->*get)();
            component(v) = value;
            (node->*set)(v);
        },
        endValue, duration);
}

Tween Tweens::RotateBy(Node* node, float degrees, float duration) {
    // The relative flag adds the end value to the start value, so a node standing at 30 degrees
    // with 90 given ends at 120.
    return Rotate(node, degrees, duration).SetRelative();
}

Sequence Tweens::NewSequence() { return Sequence(TweenRegistry::Add(std::make_unique<SequenceCore>())); }

std::vector<Tween> Tweens::Of(const Object* target) {
    std::vector<Tween> out;
    if (target == nullptr) return out;
    // Only root tweens are searched, so a tween placed in a sequence is not listed itself; its
    // sequence can be.
    ForEachMatch(OfTarget(target), [&](Tween t) { out.push_back(t); });
    return out;
}

std::vector<Tween> Tweens::WithId(std::string_view id) {
    std::vector<Tween> out;
    ForEachMatch(WithTweenId(id), [&](Tween t) { out.push_back(t); });
    return out;
}

int Tweens::Kill(const Object* target, bool complete) {
    if (target == nullptr) return 0;
    // The overload for a target counts sequences too, so killing by one target can end a whole
    // sequence that also animates others.
    return ForEachMatch(OfTarget(target), [&](Tween t) { t.Kill(complete); });
}

int Tweens::Kill(std::string_view id, bool complete) {
    return ForEachMatch(WithTweenId(id), [&](Tween t) { t.Kill(complete); });
}

int Tweens::Rewind(const Object* target) {
    if (target == nullptr) return 0;
    return ForEachMatch(OfTarget(target), [](Tween t) { t.Rewind(); });
}

int Tweens::Rewind(std::string_view id) {
    return ForEachMatch(WithTweenId(id), [](Tween t) { t.Rewind(); });
}

int Tweens::Complete(const Object* target) {
    if (target == nullptr) return 0;
    // The result also counts tweens that were already at their end, for which TweenCore::Complete
    // does nothing.
    return ForEachMatch(OfTarget(target), [](Tween t) { t.Complete(); });
}

bool Tweens::IsTweening(const Object* target) {
    if (target == nullptr) return false;
    bool playing = false;
    // Every match is visited, and one playing tween is enough; paused ones leave the result
    // unchanged.
    ForEachMatch(OfTarget(target), [&](Tween t) { playing = playing || t.IsPlaying(); });
    return playing;
}

std::size_t Tweens::LiveCount() { return TweenRegistry::LiveCount(); }

}  // namespace engine
