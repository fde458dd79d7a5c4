/*
 * Counts play time until the rating prompt is due, places it once, and judges the trip to the
 * store. Update moves goodType from Judge to Appear to Null, after which it does nothing more.
 * OnApplicationFocus works separately, on the isToStore flag that GoodHaoPing sets.
 */
#include "dressup/economy/GoodTimeJudge.h"

#include "dressup/data/Archive.h"
#include "dressup/economy/GoodHaoPing.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/io/Templates.h"

namespace dressup {

void GoodTimeJudge::Awake() {
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(GetNode());
        return;
    }
    instance = this;
}

void GoodTimeJudge::Update() {
    if (goodType == GoodType::Judge) {
        totalTIme += engine::Time::deltaTime;
        if (totalTIme >= kPromptSeconds) goodType = GoodType::Appear;
        return;
    }
    if (goodType != GoodType::Appear) return;
    // Not ready yet: the state stays Appear, so the next Update tries again.
    if (engine::SceneManager::ActiveSceneName() != "Start" || !PlayerManager::isAppear) return;
    PlayerManager* manager = PlayerManager::Instance.Get();
    if (manager == nullptr || !manager->Good_Parent) return;
    goodPanel = engine::Templates::Instantiate(kPanelTemplate, manager->Good_Parent.Get());
    Archive::SetAppearGood();
    goodType = GoodType::Null;
}

void GoodTimeJudge::OnApplicationFocus(bool focused) {
    if (!focused) {
        lostFocusAt_ = engine::Time::realtimeSinceStartup;
        return;
    }
    if (!isToStore) return;
    isToStore = false;
    // Focus lost at 100 s and regained at 104 s gives 4, under the limit, so no reward follows.
    if (engine::Time::realtimeSinceStartup - lostFocusAt_ < kStoreStaySeconds) return;
    if (GoodHaoPing* panel = GoodHaoPing::instance.Get()) panel->GetReward();
}

}  // namespace dressup
