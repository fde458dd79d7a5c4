#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Invoke.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {

// Base of every behaviour attached to a node. Hooks run in this order: Awake when the component
// first meets an active hierarchy, OnEnable on each activation, Start before its first Update,
// Update and LateUpdate every frame, OnDisable on deactivation, OnDestroy once at the end.
class Component : public Object {
public:
    // Roles the engine's per-frame passes look components up by, as bits, instead of casting
    // every component of every node.
    enum Role : std::uint32_t {
        kRectTransform = 1u << 0,
        kGraphic = 1u << 1,
        kLayoutController = 1u << 2,
        kContentSizeFitter = 1u << 3,
        kCanvas = 1u << 4,
        kCanvasGroup = 1u << 5,
        kRectMask = 1u << 6,
    };

    Component() = default;
    ~Component() override;

    std::uint32_t Roles() const { return roles_; }

    Node* GetNode() const { return node_; }
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // OnEnable was delivered and OnDisable not since: enabled, awake and in the active tree.
    bool IsLive() const { return enableDelivered_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only note that a component has none, so the frame loop stops calling it.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Runs `routine` on this component until its first wait. Null when this node is inactive.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    // Calls `action` once after `seconds` of scaled time.
    InvokeHandle Invoke(float seconds, std::function<void()> action);
    // Calls `action` after `first` seconds and then every `every` seconds.
    InvokeHandle InvokeRepeating(float first, float every, std::function<void()> action);
    void CancelInvoke(InvokeHandle handle);
    void CancelInvoke();
    bool IsInvoking() const;

    template <class T>
    T* GetComponent() const {
        return node_->GetComponent<T>();
    }

protected:
    void DestroySelf() override;
    // Called from the constructors of the classes that fill a role.
    void AddRoles(std::uint32_t roles) { roles_ |= roles; }
    // Called as IsLive changes, just before OnEnable or OnDisable is delivered.
    virtual void LiveChanged(bool /*live*/) {}

private:
    friend class Node;
    friend class Lifecycle;

    void SetLive(bool live);

    Node* node_ = nullptr;
    std::uint32_t roles_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    bool startQueued_ = false;
    std::uint64_t attachOrder_ = 0;
    bool enableDelivered_ = false;
    bool destroyed_ = false;
};

// Drives the component hooks; the frame loop and the node code call it.
class Lifecycle {
public:
    // Delivers Awake (first time) and OnEnable to a component whose node is active.
    static void Wake(Component* component);
    // A component just attached to a node.
    static void Attached(Component* component);
    // The subtree under `node` became active in the hierarchy.
    static void Activated(Node* node);
    // The subtree under `node` stopped being active in the hierarchy.
    static void Deactivated(Node* node);
    // Tears a component down: OnDisable when enabled, OnDestroy, then stop its routines and invokes.
    static void TearDown(Component* component);

    static void RunStart();
    static void RunUpdate();
    static void RunLateUpdate();
    static void BroadcastFocus(bool focused);
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();
    // Puts an enabled component that has not started in line for Start.
    static void QueueStart(Component* component);
    // Drops dead, started and idle entries from the per-frame lists.
    static void Compact();
    static void Reset();

private:
    static void InsertInAttachOrder(std::vector<Ref<Component>>& list, Component* component);
};

// While alive, components added to new objects wait for Awake and OnEnable until the outermost
// scope closes, so a builder can fill in fields first (like instantiating a template).
class ActivationScope {
public:
    ActivationScope();
    ~ActivationScope();
    ActivationScope(const ActivationScope&) = delete;
    ActivationScope& operator=(const ActivationScope&) = delete;

    static bool IsOpen();
    static void Hold(Component* component);
};

}  // namespace engine
