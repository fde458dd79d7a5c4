#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace app {
class CloundLaunchAni;
}

namespace PUX_Cat {

class PUX_MainPanel;

// Drives the cat-house scene: loads the tables, indexes the pictures, builds the panels in their
// drawing order, announces Init, checks the time away, maps the back key to the panel stack, and
// leaves for another scene behind the clouds.
class PUX_GameManager : public engine::Component {
public:
    static inline engine::Ref<PUX_GameManager> _instance;

    engine::Ref<PUX_MainPanel> mainPanelCtr;
    engine::Ref<engine::Component> airDropPanel;
    engine::Ref<app::CloundLaunchAni> CloudControler;

    // The tables in loading order: resource path below "Table/" (the language is added at run time).
    static const char* const kTables[];

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Leaves the cat house for `sceneName` behind the clouds.
    void LoadScene(const std::string& sceneName);
    // Runs `action` once after `seconds` of scaled game time; it dies with the scene.
    void DelayCall(float seconds, std::function<void()> action);
    // Stores now as the last-seen moment.
    void SetExitTime();
    // True until the first offline check of the start-up has run.
    bool IsLoading() const { return loading_; }
    // Drops the singletons of one visit, so the next one reads tables and preferences afresh.
    static void DropVisitSingletons();

private:
    engine::Routine StartUp();
    engine::Routine LoadTables();
    engine::Routine LoadSprites();
    void BuildPanels();
    void OfflineCheck();

    bool loading_ = true;
};

}  // namespace PUX_Cat
