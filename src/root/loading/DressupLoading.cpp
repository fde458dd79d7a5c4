/*
 * Fills the loading sequence with the five JSON loaders and a final step that tracks a first entry
 * and sets up a lasting timer.
 */
#include "root/loading/DressupLoading.h"

#include "app/loading/Loading.h"
#include "dressup/data/Archive.h"
#include "dressup/data/JsonManager.h"
#include "dressup/economy/GoodTimeJudge.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/sdk/Analytics.h"

namespace app {
namespace {

void FinalStep() {
    // The flag is written in the same branch as the event, so the event goes out only while the
    // archive reports a first entry.
    if (dressup::Archive::GetIsFirstEnterGame()) {
        dressup::Archive::SetIsFirstEnterGame();
        engine::Analytics::Track("GameEvent_FirstEnter");
    }
    if (!dressup::Archive::GetAppearGood()) {
        // A second timer removes itself, so a return from the cat house keeps the first one's count.
        engine::Node* timer = engine::Node::Create("TotalTime");
        // Keeps the timer node, and with it the count, through later scene loads.
        engine::SceneManager::DontDestroyOnLoad(timer);
        timer->AddComponent<dressup::GoodTimeJudge>();
    }
    dressup::PlayerManager::isAppear = true;
}

}  // namespace

void FillDressupLoading(Loading& loading) {
    // The steps are stored and outlive this call. `json` refers to the JsonManager instance
    // itself, so capturing it by reference does not tie them to this function's locals.
    auto& json = dressup::JsonManager::Instance();
    loading.loadSteps = {
        {[&json] { return json.InitDefaultRoom(); }, 0.7f}, {[&json] { return json.InitTotalDress(); }, 0.5f},
        {[&json] { return json.InitTotalRoom(); }, 0.3f},   {[&json] { return json.InitAlreadyTao(); }, 0.1f},
        {[&json] { return json.InitTotalSuit(); }, 0.0f},
    };
    loading.onLoaded = FinalStep;
}

}  // namespace app
