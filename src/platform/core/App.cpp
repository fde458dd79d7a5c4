/*
 * Drives the engine's global schedulers one frame at a time and tears them down at the end. Step
 * advances time first, then alternates built-in stages with the handlers registered for each
 * phase. The most recently created App is the current one.
 */
#include "platform/core/App.h"

#include <spdlog/spdlog.h>

#include "platform/core/Component.h"
#include "platform/core/Invoke.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"

namespace engine {
namespace {
App* current = nullptr;
}

App::App() {
    if (current != nullptr) spdlog::error("a second App was created while one is running");
    current = this;
    Time::Reset();
}

App::~App() {
    // Components hear of the quit, and shutdown handlers run, while the scenes still exist; the
    // schedulers are reset only after the scenes are shut down and queued destroys flushed.
    NotifyQuit();
    RunPhase(Phase::Shutdown);
    SceneManager::Shutdown();
    DestroyQueue::Flush();
    RoutineScheduler::Reset();
    InvokeScheduler::Reset();
    Lifecycle::Reset();
    Time::Reset();
    // A newer App may have taken over, and its registration must be kept.
    if (current == this) current = nullptr;
}

App* App::Current() { return current; }

void App::AddPhaseHandler(Phase phase, std::function<void()> handler) {
    handlers_.emplace_back(phase, std::move(handler));
}

void App::RunPhase(Phase phase) {
    // Handlers of the same phase run in the order they were added.
    for (std::size_t i = 0; i < handlers_.size(); ++i)
        if (handlers_[i].first == phase) handlers_[i].second();
}

void App::Step(float unscaledSeconds) {
    Time::Advance(unscaledSeconds);
    WallClock::Get().OnFrame(unscaledSeconds);
    RunPhase(Phase::Input);
    Lifecycle::RunStart();
    Lifecycle::RunUpdate();
    RoutineScheduler::RunFrame();
    InvokeScheduler::RunFrame();
    RunPhase(Phase::Tweens);
    Lifecycle::RunLateUpdate();
    RunPhase(Phase::Render);
    RoutineScheduler::RunEndOfFrame();
    DestroyQueue::Flush();
    SceneManager::ApplyPending();
    Lifecycle::Compact();
}

void App::RunFrames(int frames, float unscaledSeconds) {
    // A quit request is checked between frames, so the frame that makes it still finishes.
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(unscaledSeconds);
}

void App::NotifyFocus(bool focused) { Lifecycle::BroadcastFocus(focused); }

void App::NotifyPause(bool paused) { Lifecycle::BroadcastPause(paused); }

void App::NotifyQuit() {
    if (quitNotified_) return;
    // Set before the broadcast, so a listener that calls NotifyQuit again returns at once.
    quitNotified_ = true;
    Lifecycle::BroadcastQuit();
}

}  // namespace engine
