/*
 * Checks every request to build a sequence before it reaches the SequenceCore. Append, Join and
 * Insert meet in Place, which tests both the sequence and the child and works out the time;
 * intervals and callbacks need only Buildable. A refused request changes nothing on the timeline
 * and still returns the handle, so a chain of calls carries on.
 */
#include "platform/tween/Sequence.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenRegistry.h"

namespace engine {
namespace {

// NaN and infinities become 0 as well as negatives, since one such time would spoil the duration
// and the step order.
float Seconds(float value) { return std::isfinite(value) ? std::fmax(0.0f, value) : 0.0f; }

}  // namespace

// Editable rules out dead, nested and targetless-by-loss tweens first; the cast then gives null
// for a handle whose id belongs to a plain tween.
SequenceCore* Sequence::Buildable(const char* operation) const {
    auto* core = dynamic_cast<SequenceCore*>(Editable(operation));
    if (core == nullptr) return nullptr;
    if (core->IsStarted()) {
        spdlog::warn("sequence {}: refused once the sequence has started", operation);
        return nullptr;
    }
    return core;
}

Sequence& Sequence::Place(const char* operation, Tween tween, bool join, float atTime) {
    SequenceCore* sequence = Buildable(operation);
    if (sequence == nullptr) return *this;
    TweenCore* child = TweenRegistry::Find(tween.Id());
    if (child == nullptr) {
        spdlog::warn("sequence {}: the tween is dead", operation);
        return *this;
    }
    // A child has one parent and one place, and its start must still be unread. The ancestor test
    // prevents a cycle, which would make the walks through parents and children endless.
    if (child->IsNested() || child->IsStarted() || sequence->IsSelfOrAncestor(child)) {
        spdlog::warn("sequence {}: the tween is already placed, has started, or holds this sequence", operation);
        return *this;
    }
    // An endless child would have no finite length to place. This has to happen before Insert,
    // which reads the full duration.
    if (child->settings.loops < 0) {
        spdlog::warn("sequence {}: a tween inside a sequence cannot loop forever; it plays once", operation);
        child->SetLoops(1, child->settings.loopType);
    }
    // With one 2 second tween placed at 0, Append gets 2, Join gets 0 and Insert its own time. A
    // negative atTime stands for the end.
    const float at = join ? sequence->LastInsertTime() : (atTime < 0 ? sequence->Duration() : Seconds(atTime));
    sequence->Insert(at, child);
    return *this;
}

Sequence& Sequence::Append(Tween tween) { return Place("Append", tween, false, -1); }

Sequence& Sequence::Join(Tween tween) { return Place("Join", tween, true, 0); }

// Clamping here keeps a negative time from being taken as Append's -1; it places the tween at 0.
Sequence& Sequence::Insert(float atTime, Tween tween) { return Place("Insert", tween, false, Seconds(atTime)); }

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* core = Buildable("AppendInterval")) core->AppendInterval(Seconds(seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* core = Buildable("PrependInterval")) core->PrependInterval(Seconds(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    // The end includes intervals: after a 2 second tween and a 1 second interval the callback sits
    // at 3.
    if (SequenceCore* core = Buildable("AppendCallback")) core->InsertCallback(core->Duration(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, Callback callback) {
    if (SequenceCore* core = Buildable("InsertCallback")) core->InsertCallback(Seconds(atTime), std::move(callback));
    return *this;
}

}  // namespace engine
