#include "platform/tween/Tweens.h"

#include <spdlog/spdlog.h>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenRegistry.h"

namespace engine {
namespace {

const App* installedOn = nullptr;

// Matches are gathered first, so an action whose callbacks kill or create tweens is safe.
template <class Action>
int ForEachMatch(const std::function<bool(const TweenCore&)>& matches, Action action) {
    std::vector<Tween> found;
    for (const TweenCore* core : TweenRegistry::Roots())
        if (matches(*core)) found.emplace_back(core->Id());
    for (Tween& tween : found) action(tween);
    return static_cast<int>(found.size());
}

std::function<bool(const TweenCore&)> OfTarget(const Object* target) {
    const ObjectId id = target != nullptr ? target->Id() : ObjectId{};
    return [id](const TweenCore& core) { return core.Targets(id); };
}

std::function<bool(const TweenCore&)> WithTweenId(std::string_view id) {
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

Tween Tweens::Refuse(const char* what, const char* missing) {
    spdlog::warn("tween {}: needs {}; nothing to animate", what, missing);
    return {};
}

Tween Tweens::Move(Node* node, Vec3 position, float duration) {
    return Bind<Vec3>(node, "Move", [node] { return node->Position(); }, [node](Vec3 p) { node->SetPosition(p); },
                      position, duration);
}

Tween Tweens::MoveX(Node* node, float x, float duration) {
    return Bind<float>(node, "MoveX", [node] { return node->Position().x; },
                       [node](float v) {
                           Vec3 p = node->Position();
                           p.x = v;
                           node->SetPosition(p);
                       },
                       x, duration);
}

Tween Tweens::MoveY(Node* node, float y, float duration) {
    return Bind<float>(node, "MoveY", [node] { return node->Position().y; },
                       [node](float v) {
                           Vec3 p = node->Position();
                           p.y = v;
                           node->SetPosition(p);
                       },
                       y, duration);
}

Tween Tweens::LocalMove(Node* node, Vec3 position, float duration) {
    return Bind<Vec3>(node, "LocalMove", [node] { return node->LocalPosition(); },
                      [node](Vec3 p) { node->SetLocalPosition(p); }, position, duration);
}

Tween Tweens::LocalMoveX(Node* node, float x, float duration) {
    return Bind<float>(node, "LocalMoveX", [node] { return node->LocalPosition().x; },
                       [node](float v) {
                           Vec3 p = node->LocalPosition();
                           p.x = v;
                           node->SetLocalPosition(p);
                       },
                       x, duration);
}

Tween Tweens::LocalMoveY(Node* node, float y, float duration) {
    return Bind<float>(node, "LocalMoveY", [node] { return node->LocalPosition().y; },
                       [node](float v) {
                           Vec3 p = node->LocalPosition();
                           p.y = v;
                           node->SetLocalPosition(p);
                       },
                       y, duration);
}

Tween Tweens::Scale(Node* node, float scale, float duration) { return Scale(node, Vec3{scale, scale, scale}, duration); }

Tween Tweens::Scale(Node* node, Vec3 scale, float duration) {
    return Bind<Vec3>(node, "Scale", [node] { return node->LocalScale(); }, [node](Vec3 s) { node->SetLocalScale(s); },
                      scale, duration);
}

Tween Tweens::Rotate(Node* node, float z, float duration) {
    return Bind<float>(node, "Rotate", [node] { return node->LocalEulerAngles().z; },
                       [node](float v) {
                           Vec3 e = node->LocalEulerAngles();
                           e.z = v;
                           node->SetLocalEulerAngles(e);
                       },
                       z, duration);
}

Tween Tweens::RotateBy(Node* node, float degrees, float duration) {
    return Rotate(node, degrees, duration).SetRelative();
}

Sequence Tweens::NewSequence() { return Sequence(TweenRegistry::Add(std::make_unique<SequenceCore>())); }

std::vector<Tween> Tweens::Of(const Object* target) {
    std::vector<Tween> out;
    if (target == nullptr) return out;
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
    return ForEachMatch(OfTarget(target), [](Tween t) { t.Complete(); });
}

bool Tweens::IsTweening(const Object* target) {
    if (target == nullptr) return false;
    bool playing = false;
    ForEachMatch(OfTarget(target), [&](Tween t) { playing = playing || t.IsPlaying(); });
    return playing;
}

std::size_t Tweens::LiveCount() { return TweenRegistry::LiveCount(); }

}  // namespace engine
