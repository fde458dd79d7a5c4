#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTargets.h"

namespace engine {

class App;
class Node;

// Makes tweens and finds them. Tweens bound to a node or component end quietly, without any
// callback, once it is destroyed. A missing target gives a dead handle and a log line.
class Tweens {
public:
    // Updates the tweens in the app's tween phase and drops them all at its shutdown.
    static void Install(App& app);
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Drops every tween without calling anything.
    static void Reset();

    // --- node tweens; rotation is the local euler z in degrees, no wrapping
    static Tween Move(Node* node, Vec3 position, float duration);
    static Tween MoveX(Node* node, float x, float duration);
    static Tween MoveY(Node* node, float y, float duration);
    static Tween LocalMove(Node* node, Vec3 position, float duration);
    static Tween LocalMoveX(Node* node, float x, float duration);
    static Tween LocalMoveY(Node* node, float y, float duration);
    static Tween Scale(Node* node, float scale, float duration);
    static Tween Scale(Node* node, Vec3 scale, float duration);
    static Tween Rotate(Node* node, float z, float duration);
    // Rotates by `degrees` from wherever the node stands when the tween starts.
    static Tween RotateBy(Node* node, float degrees, float duration);

    // --- component tweens
    template <class T>
        requires AlphaTarget<T> || ColorTarget<T>
    static Tween Fade(T* target, float alpha, float duration) {
        if constexpr (AlphaTarget<T>) {
            return Bind<float>(target, "Fade", [target] { return target->GetAlpha(); },
                               [target](float a) { target->SetAlpha(a); }, alpha, duration);
        } else {
            return Bind<float>(target, "Fade", [target] { return target->GetColor().a; },
                               [target](float a) {
                                   Color c = target->GetColor();
                                   c.a = a;
                                   target->SetColor(c);
                               },
                               alpha, duration);
        }
    }

    template <ColorTarget T>
    static Tween ColorTo(T* target, Color color, float duration) {
        return Bind<Color>(target, "ColorTo", [target] { return target->GetColor(); },
                           [target](Color c) { target->SetColor(c); }, color, duration);
    }

    // A value read and written through `getter` and `setter`, which are never called once
    // `owner` is destroyed. A null owner ties the tween to nothing.
    template <Tweenable T>
    static Tween To(Ref<Object> owner, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        if (!getter || !setter) return Refuse("To", "a getter and a setter");
        return Add(std::make_unique<PropertyTween<T>>(owner.Id(), std::move(getter), std::move(setter), endValue, duration));
    }

    static Sequence NewSequence();

    // --- lookup; a sequence counts as a tween of every target inside it
    static std::vector<Tween> Of(const Object* target);
    static std::vector<Tween> WithId(std::string_view id);
    // Each returns how many tweens it acted on.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int Rewind(const Object* target);
    static int Rewind(std::string_view id);
    static int Complete(const Object* target);
    // True when a tween of `target` is playing.
    static bool IsTweening(const Object* target);
    // Live tweens, those inside sequences included.
    static std::size_t LiveCount();

private:
    template <Tweenable T, class Target>
    static Tween Bind(Target* target, const char* what, std::function<T()> getter, std::function<void(T)> setter,
                      T endValue, float duration) {
        if (target == nullptr) return Refuse(what, "a target");
        return Add(std::make_unique<PropertyTween<T>>(target->Id(), std::move(getter), std::move(setter), endValue, duration));
    }
    // A float tween of one axis (0 x, 1 y, 2 z) of a node vector read and written through `get`/`set`.
    static Tween BindAxis(Node* node, const char* what, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), int axis,
                          float endValue, float duration);
    static Tween Add(std::unique_ptr<TweenCore> core);
    static Tween Refuse(const char* what, const char* missing);
};

}  // namespace engine
