/*
 * Runs the start-up sequence as one coroutine: analytics, the language table, a first stretch of
 * the bar, the agreement, then the game's load steps and onLoaded. The views are opened as soon as
 * the agreement is given, before the load steps run. The bar is this component's own node, moved
 * along x towards fractions of the negative `pos`, so a smaller fraction lies further right.
 */
#include "app/loading/Loading.h"

#include <spdlog/spdlog.h>

#include "app/loading/TextManager.h"
#include "platform/core/Node.h"
#include "platform/sdk/Analytics.h"
#include "services/AdsController.h"
#include "services/MonoHelper.h"

namespace app {

void Loading::Awake() {
    Instance = this;
    services::MonoHelper::SceneHost = this;
    services::MonoHelper::InitAds();
}

void Loading::Start() { StartCoroutine(LoadingRoutine()); }

engine::Routine Loading::LoadingRoutine() {
    SetUpAnalytics();
    co_await WaitForLanguage();
    // With the default pos of -768 the first target is -691.2.
    co_await MoveBarTo(pos * 0.9f);
    co_await WaitForAgreement();
    // The loop holds a reference into loadSteps across its waits, so the list must not change
    // while it runs. A step without a loader still moves the bar.
    for (const LoadStep& step : loadSteps) {
        if (step.load) co_await step.load();
        co_await MoveBarTo(pos * step.barAfter);
    }
    if (onLoaded) onLoaded();
}

void Loading::SetUpAnalytics() {
    engine::Analytics::EnableAutoTrack(engine::Analytics::AppStart | engine::Analytics::AppEnd |
                                       engine::Analytics::AppCrash | engine::Analytics::AppInstall);
    engine::Analytics::SetUserProperties({{"Channel", "Google"}});
    if (userAgreementBtn) {
        // The ads object is looked up at each click, not when connecting, and a click does nothing
        // while there is none.
        userAgreementBtn->onClick.Connect([] {
            if (auto* ads = services::AdsController::Instance().AdsInstance()) ads->JumpToUserAgreementView();
        });
    }
    if (privacyBtn) {
        privacyBtn->onClick.Connect([] {
            if (auto* ads = services::AdsController::Instance().AdsInstance()) ads->JumpToPrivacyPolicyView();
        });
    }
    engine::Analytics::Track("OverSeal_load");
}

engine::Routine Loading::WaitForLanguage() {
    if (readProtocol) readProtocol->GetNode()->SetActive(false);
    if (TipText) TipText->GetNode()->SetActive(false);
    // An unreadable language table ends the wait too: the game goes on with empty texts.
    co_await engine::WaitUntil{[] {
        // Instance() itself runs Init() when it creates the manager, so the first test of this
        // condition can already start the reading.
        const TextManager& texts = TextManager::Instance();
        return texts.HaveInit || !texts.inIntail;
    }};
    if (!TextManager::Instance().HaveInit) spdlog::error("the language table could not be read; texts stay empty");
    const int language = TextManager::Instance().CurruntLanguage;
    // ChooseLanguage() gives 6, 40, 41 or 10; for 41 and 10 the agreement row and the tip stay
    // hidden.
    if (language == 40 || language == 6) {
        if (readProtocol) readProtocol->GetNode()->SetActive(true);
        if (TipText) TipText->GetNode()->SetActive(true);
    }
}

// Moves in whole steps, so it can stop past the target: from -768 towards -691.2 it takes four
// steps and ends at -688. A bar already at or beyond the target stays put, without waiting a
// frame.
engine::Routine Loading::MoveBarTo(float target) {
    engine::Node* bar = GetNode();
    while (bar->LocalPosition().x < target) {
        engine::Vec3 p = bar->LocalPosition();
        p.x += 20;
        bar->SetLocalPosition(p);
        co_await engine::NextFrame{};
    }
}

// The toggle is read even while its row is hidden, so in those languages it must already be on for
// loading to go on. Without a toggle there is no wait.
engine::Routine Loading::WaitForAgreement() {
    while (readProtocol && !readProtocol->IsOn()) co_await engine::NextFrame{};
    OpenTheViews();
}

void Loading::OpenTheViews() {
    // The agreement row leaves with the rest of the loading screen.
    if (readProtocol) readProtocol->GetNode()->SetActive(false);
    if (TipText) TipText->GetNode()->SetActive(false);
    for (auto& object : OpenObjects)
        if (object) object->SetActive(true);
    for (auto& image : btnArray)
        if (image) image->SetEnabled(true);
    for (auto& canvas : CanvasArray_SaceScroll_701)
        if (canvas) canvas->sortingOrder = 181;
    for (auto& renderer : CanvasArray_Body_740)
        if (renderer) renderer->sortingOrder = 640;
    for (auto& canvas : CanvasArray_Static_700)
        if (canvas) canvas->sortingOrder = 180;
    // Only the images are switched off here; the nodes stay active.
    for (auto& item : loadingITem) {
        if (!item) continue;
        if (auto* image = item->GetComponent<engine::Image>()) image->SetEnabled(false);
    }
}

}  // namespace app
