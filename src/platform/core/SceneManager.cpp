/*
 * Switches between scenes that are built by registered functions. LoadScene and LoadSceneAsync
 * only record a request, and ApplyPending carries out at most one per call. Activate then destroys
 * the old roots, installs an empty scene, runs the builder and emits the loaded signal. A second,
 * kept scene stays untouched by these switches, and nodes reach it through DontDestroyOnLoad.
 */
#include "platform/core/SceneManager.h"

#include <spdlog/spdlog.h>

#include <map>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::unique_ptr<Scene> kept = std::make_unique<Scene>("DontDestroyOnLoad");
    // Holds a single name, so a second LoadScene before ApplyPending replaces the first.
    std::optional<std::string> pending;
    std::vector<std::shared_ptr<AsyncOperation>> async;
    Signal<const std::string&> loaded;
};

State& TheState() {
    static State state;
    return state;
}

void Activate(const std::string& name) {
    State& s = TheState();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        spdlog::error("scene '{}' is not registered", name);
        return;
    }
    // The old scene stays the active one while its nodes are torn down, so code running then still
    // sees it through ActiveScene.
    s.active->DestroyAll();
    s.active = std::make_unique<Scene>(name);
    {
        // Ends with the inner block, so listeners of the loaded signal run outside this scope.
        ActivationScope scope;
        it->second();
    }
    spdlog::debug("scene '{}' loaded", name);
    s.loaded.Emit(name);
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { TheState().builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return TheState().builders.contains(name); }

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        spdlog::error("cannot load scene '{}': it is not registered", name);
        return;
    }
    TheState().pending = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    op->requestedFrame = Time::frameCount;
    if (!IsRegistered(name)) {
        spdlog::error("cannot load scene '{}': it is not registered", name);
        return op;
    }
    TheState().async.push_back(op);
    return op;
}

Scene& SceneManager::ActiveScene() { return *TheState().active; }

const std::string& SceneManager::ActiveSceneName() { return TheState().active->Name(); }

Scene& SceneManager::KeptScene() { return *TheState().kept; }

void SceneManager::DontDestroyOnLoad(Node* node) {
    if (node == nullptr) return;
    if (node->Parent() != nullptr) {
        spdlog::warn("DontDestroyOnLoad only keeps root objects; '{}' has a parent", node->Name());
        return;
    }
    if (node->GetScene() == TheState().kept.get()) return;
    // `owned` keeps the node alive between leaving its old scene and joining the kept one.
    auto owned = node->Release();
    node->SetSceneRecursive(TheState().kept.get());
    TheState().kept->roots_.push_back(std::move(owned));
}

Node* SceneManager::Find(const std::string& pathOrName) {
    // The active scene comes first, so its node wins when both scenes have a match.
    if (Node* n = TheState().active->Find(pathOrName)) return n;
    return TheState().kept->Find(pathOrName);
}

Signal<const std::string&>& SceneManager::SceneLoaded() { return TheState().loaded; }

void SceneManager::ApplyPending() {
    State& s = TheState();
    // A background load is ready on the frame after it was asked for.
    std::shared_ptr<AsyncOperation> activate;
    for (auto& op : s.async) {
        if (Time::frameCount > op->requestedFrame) op->loaded_ = true;
        // Takes the earliest ready request. One that does not allow activation yet stays queued
        // without blocking those behind it.
        if (!activate && op->loaded_ && op->allowSceneActivation) activate = op;
    }
    if (activate) {
        // Removed before the builder runs, since that may queue further loads; `activate` keeps
        // the operation alive.
        std::erase(s.async, activate);
        Activate(activate->scene_);
        activate->done_ = true;
        // A plain LoadScene request still waiting at this point is dropped, not applied on a later
        // call.
        s.pending.reset();
        return;
    }
    if (s.pending) {
        // Copied and cleared before Activate, so a LoadScene made by the builder or a listener
        // survives until the next call.
        const std::string name = *s.pending;
        s.pending.reset();
        Activate(name);
    }
}

// Goes further than Shutdown, which leaves the builders and the listeners registered.
void SceneManager::Reset() {
    Shutdown();
    State& s = TheState();
    s.builders.clear();
    s.loaded.Clear();
}

void SceneManager::Shutdown() {
    State& s = TheState();
    s.pending.reset();
    s.async.clear();
    s.active->DestroyAll();
    // The kept scene is emptied but stays the same object, whereas the active one is replaced.
    s.kept->DestroyAll();
    s.active = std::make_unique<Scene>("");
}

}  // namespace engine
