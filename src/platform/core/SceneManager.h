#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Signal.h"

namespace engine {

class Node;
class Scene;

// A scene load that runs in the background; activation can be held.
class AsyncOperation {
public:
    bool allowSceneActivation = true;
    // 0.9 once loaded while activation is held, 1 when done.
    float Progress() const { return done_ ? 1.0f : (loaded_ ? 0.9f : 0.0f); }
    bool IsDone() const { return done_; }
    const std::string& SceneName() const { return scene_; }

private:
    friend class SceneManager;
    std::string scene_;
    bool loaded_ = false;
    bool done_ = false;
    int requestedFrame = 0;
};

// Scenes registered by name with a builder; one active scene plus the objects kept across loads.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // Replaces the active scene at the end of this frame.
    static void LoadScene(const std::string& name);
    // Loads in the background (ready on a later frame) and replaces the active scene at the end of
    // the first frame where it is loaded and activation is allowed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene& ActiveScene();
    static const std::string& ActiveSceneName();
    // Objects kept across scene loads.
    static Scene& KeptScene();
    static void DontDestroyOnLoad(Node* node);
    // A node by path or by name, in the active scene and then among the kept objects.
    static Node* Find(const std::string& pathOrName);

    // Called after a scene has been built, with its name.
    static Signal<const std::string&>& SceneLoaded();

    // Applies a pending load; the frame loop calls it last.
    static void ApplyPending();
    static void Reset();
    // Destroys every scene, kept objects included.
    static void Shutdown();
};

}  // namespace engine
