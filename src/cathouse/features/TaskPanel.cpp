/*
 * Fills two tabbed lists with a row per goal and looks after their red dots, scrolling and daily
 * reset. Create resets the day's goals first, then builds the rows, then asks for the dots;
 * TaskRedTitle events only set a flag, which LateUpdate turns into one refresh however many events
 * came. Buttons and lists cross names: commodityButton opens privilegeView with the daily goals,
 * privilegeButton opens commodityView with the achievements.
 */
#include "cathouse/features/TaskPanel.h"

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_Const.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_PrefsStore.h"
#include "cathouse/features/AchieveItem.h"
#include "cathouse/features/CalendarDay.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsController.h"

namespace PUX_Cat {
namespace {

// DailyReset clears these goals and their states light the daily dot, so a new daily goal needs
// its id here too.
constexpr int kDailyGoals[] = {1001, 1002};
// Achievement ids are taken to run from 1 to this number; a goal with a higher id would not light
// the red dot.
constexpr int kLastAchievement = 60;

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

engine::Node* Child(engine::Node* node, const char* path) { return node != nullptr ? node->Find(path) : nullptr; }

void SetShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->SetActive(shown);
}

void SetText(engine::Node* node, const char* path, int number) {
    engine::Node* found = Child(node, path);
    PUX_Look::SetText(found != nullptr ? found->GetComponent<engine::Text>() : nullptr, number);
}

}  // namespace

void TaskPanel::Create() {
    PopPanel::Create();
    // Comes before BuildRows, so the rows are bound after the day's counters are back at zero.
    DailyReset();
    // Scrolling stays off until OnShown turns it on.
    if (commodityView) commodityView->SetEnabled(false);
    if (commodityButton) commodityButton->onClick.Connect(this, [this] { ShowDaily(); });
    if (privilegeButton) privilegeButton->onClick.Connect(this, [this] { ShowAchievements(); });
    BuildRows();
    EventCenter::AddListener(EventType::TaskRedTitle, CallBack<>::Bind<&TaskPanel::OnTaskRedTitle>(this));
    // Every video watched to its end in the cat house counts towards the daily video goal.
    services::AdsController::Instance().onRewarded.Connect(this, [](const std::string&) {
        if (!PUX_DataManager::OnClose) Game().SetAchieveLv(PUX_Const::taskAds);
    });
    // Asks for a first refresh of the dots; the listener is added above, so this broadcast reaches
    // it.
    EventCenter::Broadcast(EventType::TaskRedTitle);
}

void TaskPanel::DailyReset() {
    // Only a start on a later day than the last one resets, so a clock set back resets nothing.
    if (!CalendarDay::IsLaterDay(engine::WallClock::LocalNow(), Game().LoginTime())) return;
    for (int id : kDailyGoals) {
        Game().SetAchieveItem(id, 0);
        Game().SetStateAchieveItem(id, 0);
    }
    // A counter is set to zero directly under its key, the prefix followed by its number, because
    // SetAchieveLv is given only the counter and no value.
    for (int counter : {PUX_Const::taskCompount, PUX_Const::taskAds})
        PUX_PrefsStore::Instance().SetInt(PUX_Const::PUX_AchieveLv + std::to_string(counter), 0);
}

void TaskPanel::BuildRows() {
    auto& assets = PUX_AssetManager::Instance();
    engine::Node* achievements = commodityView && commodityView->content ? commodityView->content->GetNode() : nullptr;
    engine::Node* daily = privilegeView && privilegeView->content ? privilegeView->content->GetNode() : nullptr;
    for (const PUX_AchieveObject& goal : PUX_DataManager::Instance().AchieveTable()) {
        engine::Node* list = nullptr;
        if (goal.type == TaskType::Achieve) list = achievements;
        if (goal.type == TaskType::TaskCompound || goal.type == TaskType::TaskAds) list = daily;
        // Goals of other types, or whose list is missing, get no row.
        if (list == nullptr) continue;
        engine::Node* row = assets.Instantiate("Other/achieveItem", list);
        if (row == nullptr) continue;
        // Named after its goal, so scripts find each row by path.
        row->SetName("achieveItem" + std::to_string(goal.Id));
        row->AddComponent<AchieveItem>()->Bind(goal);
    }
}

void TaskPanel::OnInit() {
    PopPanel::OnInit();
    engine::Node* daily = commodityButton ? commodityButton->GetNode() : nullptr;
    engine::Node* lasting = privilegeButton ? privilegeButton->GetNode() : nullptr;
    SetText(daily, "selectText", 2040);
    SetText(daily, "unselect/unselectText", 2040);
    SetText(lasting, "selectText", 2041);
    SetText(lasting, "unselect/unselectText", 2041);
    // The cast yields null for empty entries and for other item types, which are passed over.
    for (const auto& [counter, rows] : PUX_DataManager::Instance().AchieveTableObj())
        for (const auto& row : rows)
            if (auto* item = dynamic_cast<AchieveItem*>(row.Get()); item != nullptr && item->Claimed())
                item->SetAlreadyGet();
}

void TaskPanel::ShowDaily() { Tab(true); }

void TaskPanel::ShowAchievements() { Tab(false); }

// With daily true, privilegeView shows, commodityView hides, and the grey cover moves from
// commodityButton to privilegeButton.
void TaskPanel::Tab(bool daily) {
    if (privilegeView) privilegeView->GetNode()->SetActive(daily);
    if (commodityView) commodityView->GetNode()->SetActive(!daily);
    SetShown(Child(commodityButton ? commodityButton->GetNode() : nullptr, "unselect"), !daily);
    SetShown(Child(privilegeButton ? privilegeButton->GetNode() : nullptr, "unselect"), daily);
}

void TaskPanel::OnTaskRedTitle() { titleDotsDirty_ = true; }

void TaskPanel::LateUpdate() {
    if (!titleDotsDirty_ || PUX_DataManager::OnClose) return;
    titleDotsDirty_ = false;
    RefreshTitleDots();
}

void TaskPanel::RefreshTitleDots() {
    PUX_GameData& game = Game();
    bool daily = false;
    for (int id : kDailyGoals) daily = daily || game.GetStateAchieveItem(id);
    bool lasting = false;
    // Stops at the first id whose state is set, since one is enough for the dot.
    for (int id = 1; id <= kLastAchievement && !lasting; ++id) lasting = game.GetStateAchieveItem(id);
    SetShown(Child(commodityButton ? commodityButton->GetNode() : nullptr, "red"), daily);
    SetShown(Child(privilegeButton ? privilegeButton->GetNode() : nullptr, "red"), lasting);
}

void TaskPanel::OnShown() {
    engine::Ref<TaskPanel> self(this);
    // The call comes 0.3 s later, when the panel may be gone or hidden again, so both are tested.
    // If it was closed after 0.1 s, this leaves scrolling off.
    auto scroll = [self] {
        if (self && self->IsShown() && self->commodityView) self->commodityView->SetEnabled(true);
    };
    if (PUX_GameManager::_instance) PUX_GameManager::_instance->DelayCall(0.3f, scroll);
}

void TaskPanel::OnHidden() {
    engine::Ref<TaskPanel> self(this);
    // A panel reopened within the 0.3 s keeps its scrolling, because IsShown is true again by
    // then.
    auto stop = [self] {
        if (self && !self->IsShown() && self->commodityView) self->commodityView->SetEnabled(false);
    };
    if (PUX_GameManager::_instance) PUX_GameManager::_instance->DelayCall(0.3f, stop);
}

void TaskPanel::OnDestroy() {
    PopPanel::OnDestroy();
    if (EventCenter::HasListeners(EventType::TaskRedTitle))
        EventCenter::RemoveListener(EventType::TaskRedTitle, CallBack<>::Bind<&TaskPanel::OnTaskRedTitle>(this));
}

}  // namespace PUX_Cat
