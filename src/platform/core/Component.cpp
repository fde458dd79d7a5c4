/*
 * Turns changes of a node's active state and a component's enabled flag into hook calls. Attached
 * and Activated lead to Wake, which delivers Awake and OnEnable and queues the component; RunStart
 * takes it from that queue and enters it in the two update lists, so a component gets no Update
 * before it has been started. The lists hold Refs, not ownership, and an entry reads as null once
 * its component is gone. Removal waits for Compact, so indexes stay valid while hooks run. The
 * lists are statics without a lock, so one thread must drive them.
 */
#include "platform/core/Component.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/core/TreeVersion.h"

namespace engine {
namespace {

std::vector<Ref<Component>>& All() {
    static std::vector<Ref<Component>> all;
    return all;
}

// The enabled components still waiting for Start, and the started ones whose Update or
// LateUpdate may do something, in order of attaching: the frame loop never looks at the many
// components that sit inactive or have no per-frame work.
std::vector<Ref<Component>>& StartPending() {
    static std::vector<Ref<Component>> pending;
    return pending;
}

std::vector<Ref<Component>>& Updaters() {
    static std::vector<Ref<Component>> updaters;
    return updaters;
}

std::vector<Ref<Component>>& LateUpdaters() {
    static std::vector<Ref<Component>> updaters;
    return updaters;
}

// Set when a list above holds entries to drop at the end of the frame.
bool& ListsDirty() {
    static bool dirty = false;
    return dirty;
}

std::uint64_t& NextAttachOrder() {
    static std::uint64_t next = 0;
    return next;
}

int& ScopeDepth() {
    static int depth = 0;
    return depth;
}

std::vector<Ref<Component>>& Held() {
    static std::vector<Ref<Component>> held;
    return held;
}

// Runs one hook; an error in game code is logged and does not stop the frame.
template <class F>
void Guarded(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        spdlog::error("{} of a component on '{}' failed: {}", hook, c->GetNode() ? c->GetNode()->Name() : "?", e.what());
    }
}

}  // namespace

Component::~Component() {
    // Covers a component deleted without TearDown: no routine or delayed call stays registered
    // under its id.
    RoutineScheduler::StopAllOn(Id());
    InvokeScheduler::CancelAllOn(Id());
}

const std::string& Component::Name() const { return node_->Name(); }

void Component::SetLive(bool live) {
    // The flag changes before LiveChanged and before the hook that follows, so an OnEnable that
    // disables its own component again still gets a matching OnDisable.
    enableDelivered_ = live;
    LiveChanged(live);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && node_ && node_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (node_ != nullptr) node_->MarkLayoutChanged();
    else TreeVersion::Bump();
    // A component that has not had Awake stops here and gets its hooks from Wake later. The
    // awoken_ test also guards the node_ access after it, since Wake sets that flag and needs a
    // node to get there.
    if (destroyed_ || !awoken_ || !node_->ActiveInHierarchy()) return;
    if (enabled && !enableDelivered_) {
        SetLive(true);
        Lifecycle::QueueStart(this);
        Guarded(this, "OnEnable", [&] { OnEnable(); });
    } else if (!enabled && enableDelivered_) {
        SetLive(false);
        Guarded(this, "OnDisable", [&] { OnDisable(); });
    }
}

Coroutine Component::StartCoroutine(Routine routine) {
    if (!node_->ActiveInHierarchy() || destroyed_) {
        spdlog::warn("a routine cannot start on '{}': the object is inactive", node_->Name());
        return {};
    }
    return RoutineScheduler::Start(std::move(routine), Id());
}

void Component::StopCoroutine(const Coroutine& coroutine) { RoutineScheduler::Stop(coroutine); }

void Component::StopAllCoroutines() { RoutineScheduler::StopAllOn(Id()); }

// Passes an interval of 0, which the scheduler takes as a single call. The node's state is not
// asked and Deactivated leaves delayed calls alone, so they still fire on an inactive object.
InvokeHandle Component::Invoke(float seconds, std::function<void()> action) {
    return InvokeScheduler::Schedule(Id(), seconds, 0, std::move(action));
}

InvokeHandle Component::InvokeRepeating(float first, float every, std::function<void()> action) {
    // The scheduler would take an interval of 0 or less as a single call, so it is refused here
    // with an empty handle.
    if (every <= 0) {
        spdlog::error("a repeating call needs a positive interval");
        return {};
    }
    return InvokeScheduler::Schedule(Id(), first, every, std::move(action));
}

void Component::CancelInvoke(InvokeHandle handle) { InvokeScheduler::Cancel(handle); }

void Component::CancelInvoke() { InvokeScheduler::CancelAllOn(Id()); }

bool Component::IsInvoking() const { return InvokeScheduler::AnyOn(Id()); }

void Component::DestroySelf() {
    if (destroyed_) return;
    Lifecycle::TearDown(this);
    // The node owns this component, so detaching deletes it; no member may be touched after this
    // call.
    node_->DetachComponent(this);
}

void Lifecycle::Wake(Component* c) {
    if (c == nullptr || c->destroyed_ || !c->node_->ActiveInHierarchy()) return;
    // Awake may destroy this very component, so it is held by Ref and looked up again before
    // OnEnable.
    const Ref<Component> ref(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        Guarded(c, "Awake", [&] { c->Awake(); });
    }
    c = ref.Get();
    // Asked again because Awake may have disabled the component, switched the node off, or caused
    // OnEnable itself through SetEnabled.
    if (c && c->enabled_ && !c->destroyed_ && !c->enableDelivered_ && c->node_->ActiveInHierarchy()) {
        c->SetLive(true);
        QueueStart(c);
        Guarded(c, "OnEnable", [&] { c->OnEnable(); });
    }
}

void Lifecycle::QueueStart(Component* c) {
    // Without startQueued_, a component disabled and enabled again before its Start would be
    // queued twice.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    StartPending().emplace_back(c);
}

// Inserts `c` keeping the list in order of attaching.
void Lifecycle::InsertInAttachOrder(std::vector<Ref<Component>>& list, Component* c) {
    // Finds the first entry with a higher order: with 2, 5 and 9 in the list, order 7 goes in
    // before 9. A component that starts late still updates in its attach position.
    const auto at = std::upper_bound(list.begin(), list.end(), c->attachOrder_, [](std::uint64_t order, const Ref<Component>& r) {
        const Component* other = r.Get();
        return other != nullptr && order < other->attachOrder_;
    });
    list.insert(at, Ref<Component>(c));
}

void Lifecycle::Attached(Component* c) {
    All().emplace_back(c);
    c->attachOrder_ = ++NextAttachOrder();
    if (ActivationScope::IsOpen()) {
        ActivationScope::Hold(c);
        return;
    }
    Wake(c);
}

void Lifecycle::Activated(Node* node) {
    if (node == nullptr) return;
    std::vector<Ref<Component>> components;
    node->CollectComponents(components, true);
    for (auto& ref : components) Wake(ref.Get());
}

void Lifecycle::Deactivated(Node* node) {
    std::vector<Ref<Component>> components;
    node->CollectComponents(components, false);
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (c == nullptr) continue;
        RoutineScheduler::StopAllOn(c->Id());
        if (c->enableDelivered_) {
            c->SetLive(false);
            Guarded(c, "OnDisable", [&] { c->OnDisable(); });
        }
    }
}

void Lifecycle::TearDown(Component* c) {
    if (c->destroyed_) return;
    ListsDirty() = true;
    if (c->enableDelivered_) {
        c->SetLive(false);
        Guarded(c, "OnDisable", [&] { c->OnDisable(); });
    }
    // Set between the two hooks: OnDisable still sees a normal component, while from OnDestroy on
    // IsActiveAndEnabled is false and a second TearDown returns at once.
    c->destroyed_ = true;
    if (c->awoken_) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
    // Comes last so that delayed calls scheduled by OnDisable or OnDestroy are dropped as well.
    RoutineScheduler::StopAllOn(c->Id());
    InvokeScheduler::CancelAllOn(c->Id());
}

void Lifecycle::RunStart() {
    auto& all = StartPending();
    // The size is read again each time round, so a component queued by another's Start is started
    // in this same pass. The Ref is copied because such queueing can move the vector's storage.
    for (std::size_t i = 0; i < all.size(); ++i) {
        Ref<Component> ref = all[i];
        Component* c = ref.Get();
        if (c == nullptr || c->started_ || !c->awoken_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        ListsDirty() = true;
        InsertInAttachOrder(Updaters(), c);
        InsertInAttachOrder(LateUpdaters(), c);
        Guarded(c, "Start", [&] { c->Start(); });
    }
}

void Lifecycle::RunUpdate() {
    auto& all = Updaters();
    const std::size_t count = all.size();
    for (std::size_t i = 0; i < count; ++i) {
        Ref<Component> ref = all[i];
        Component* c = ref.Get();
        // OnEnable delivered and not withdrawn: active and enabled, without walking up the tree.
        if (c == nullptr || c->noUpdate_ || !c->enableDelivered_) continue;
        // The base Update sets noUpdate_, and nothing clears it: an override that calls the base
        // version gets no further calls either.
        Guarded(c, "Update", [&] { c->Update(); });
        if (c->noUpdate_) ListsDirty() = true;
    }
}

void Lifecycle::RunLateUpdate() {
    auto& all = LateUpdaters();
    const std::size_t count = all.size();
    for (std::size_t i = 0; i < count; ++i) {
        Ref<Component> ref = all[i];
        Component* c = ref.Get();
        if (c == nullptr || c->noLateUpdate_ || !c->enableDelivered_) continue;
        Guarded(c, "LateUpdate", [&] { c->LateUpdate(); });
        if (c->noLateUpdate_) ListsDirty() = true;
    }
}

namespace {

template <class F>
void Broadcast(const char* hook, F&& f) {
    // Walks a copy because a handler may attach components and so move the list; those newcomers
    // miss this broadcast.
    const auto snapshot = All();
    for (const auto& ref : snapshot) {
        Component* c = ref.Get();
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        Guarded(c, hook, [&] { f(c); });
    }
}

}  // namespace

void Lifecycle::BroadcastFocus(bool focused) {
    Broadcast("OnApplicationFocus", [&](Component* c) { c->OnApplicationFocus(focused); });
}

void Lifecycle::BroadcastPause(bool paused) {
    Broadcast("OnApplicationPause", [&](Component* c) { c->OnApplicationPause(paused); });
}

void Lifecycle::BroadcastQuit() {
    Broadcast("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

void Lifecycle::Compact() {
    if (!ListsDirty()) return;
    ListsDirty() = false;
    std::erase_if(All(), [](const Ref<Component>& r) { return !r; });
    // A component disabled before its Start waits to be queued again by its next OnEnable.
    std::erase_if(StartPending(), [](const Ref<Component>& r) {
        Component* c = r.Get();
        if (c != nullptr && !c->started_ && c->enableDelivered_) return false;
        // Clearing the mark on the way out lets QueueStart accept the component again.
        if (c != nullptr) c->startQueued_ = false;
        return true;
    });
    std::erase_if(Updaters(), [](const Ref<Component>& r) { return !r || r.Get()->noUpdate_; });
    std::erase_if(LateUpdaters(), [](const Ref<Component>& r) { return !r || r.Get()->noLateUpdate_; });
}

void Lifecycle::Reset() {
    All().clear();
    StartPending().clear();
    ListsDirty() = false;
    Updaters().clear();
    LateUpdaters().clear();
    Held().clear();
    ScopeDepth() = 0;
}

ActivationScope::ActivationScope() { ++ScopeDepth(); }

ActivationScope::~ActivationScope() {
    // With two nested scopes the inner one takes the depth from 2 to 1 and returns; the outer one
    // wakes what both held.
    if (--ScopeDepth() > 0) return;
    // Taken out first, because an Awake may open a scope of its own, whose closing works on the
    // same list. The depth is already 0, so components attached by these hooks wake at once.
    auto held = std::move(Held());
    Held().clear();
    for (auto& ref : held) Lifecycle::Wake(ref.Get());
}

bool ActivationScope::IsOpen() { return ScopeDepth() > 0; }

void ActivationScope::Hold(Component* component) { Held().emplace_back(component); }

}  // namespace engine
