/*
 * Shows one achievement goal and moves its row between counting, claimable and claimed. Bind
 * registers the row under its counter, finds its parts, fills in the fixed texts and pictures, and
 * ends with SetNum on the stored count. From then on SetNum picks the state from the count and the
 * stored claim, while GetButton pays the reward and stores the claim. Both broadcast events for
 * the red marks.
 */
#include "cathouse/features/AchieveItem.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_Look.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace PUX_Cat {
namespace {

PUX_DataManager& Data() { return PUX_DataManager::Instance(); }

template <class T>
T* At(engine::Node* row, const char* path) {
    engine::Node* node = row->Find(path);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

}  // namespace

void AchieveItem::Bind(const PUX_AchieveObject& goal) {
    record = goal;
    auto& data = Data();
    // Rows are grouped by counter, and GetButton walks these groups to look for other claimable
    // rows. Each call adds an entry, so binding a row twice would list it twice.
    data.AchieveTableObj()[record.lv].emplace_back(this);
    count = data.GameData().GetAchieveLv(record.lv);

    engine::Node* row = GetNode();
    succeedButton_ = At<engine::Button>(row, "SucceedButton");
    slider_ = At<engine::Slider>(row, "Slider");
    progressText_ = At<engine::Text>(row, "Slider/Fill Area/Text");
    alreadyGetTxt_ = At<engine::Text>(row, "SucceedButton/alreadyGetTxt");
    btnMask_ = row->Find("SucceedButton/btnMask");
    claimText_ = row->Find("SucceedButton/Text");
    reward_ = row->Find("SucceedButton/diamond");

    auto& assets = PUX_AssetManager::Instance();
    if (auto* icon = At<engine::Image>(row, "lvImage")) {
        icon->SetSprite(assets.Sprite(record.image));
        icon->SetNativeSize();
    }
    PUX_Look::SetText(At<engine::Text>(row, "Text"), record.name);
    if (auto* des = At<engine::Text>(row, "des")) {
        des->font = PUX_Look::LanguageFont();
        des->SetText(fmt::format(fmt::runtime(data.Text(record.doc)), record.sum, record.lv));
    }
    auto* rewardText = At<engine::Text>(row, "SucceedButton/diamond/diamondText");
    auto* rewardIcon = At<engine::Image>(row, "SucceedButton/diamond");
    // Diamonds take precedence and gold is shown only when there are none. GetButton pays by the
    // same test, so the two must change together.
    if (record.diamondReward != 0) {
        if (rewardText) rewardText->SetText("x" + std::to_string(record.diamondReward));
        if (rewardIcon) {
            rewardIcon->SetSprite(assets.Sprite("diamond"));
            rewardIcon->GetNode()->GetComponent<engine::RectTransform>()->SetSizeDelta({73, 64});
        }
    } else {
        if (rewardText) rewardText->SetText(PUX_Extension::GetString(engine::BigInteger(record.goldReward)));
        if (rewardIcon) rewardIcon->SetSprite(assets.Sprite("coin"));
    }
    PUX_Look::SetText(At<engine::Text>(row, "SucceedButton/Text"), 2002);
    if (auto* face = At<engine::Image>(row, "SucceedButton")) face->SetSprite(assets.Sprite("lockButton"));
    if (succeedButton_) succeedButton_->onClick.Connect(this, [this] { GetButton(); });
    // This comes last because it uses the parts found above and may turn the fresh row into a
    // claimed one.
    SetNum(count);
}

bool AchieveItem::Claimed() const { return Data().GameData().GetAchieveItem(record.Id); }

void AchieveItem::SetState(int state) {
    // Only a change is written: every row refreshes at start-up.
    if (Data().GameData().GetStateAchieveItem(record.Id) != (state == 1))
        Data().GameData().SetStateAchieveItem(record.Id, state);
}

void AchieveItem::ShowProgress(int shown) {
    // A target of 0 would divide by zero, so the slider uses at least 1. The text keeps the
    // record's own number; 3 of 12 fills a quarter.
    const int target = std::max(1, record.sum);
    if (progressText_) progressText_->SetText(fmt::format("({}/{})", shown, record.sum));
    if (slider_) slider_->SetValueWithoutNotify(std::clamp(static_cast<float>(shown) / static_cast<float>(target), 0.0f, 1.0f));
}

void AchieveItem::SetNum(int n) {
    count = n;
    // With a target of 10, a count of 9 is still counting, 10 is claimable, and 10 with a stored
    // claim is finished.
    if (n >= record.sum && !Claimed()) {
        // Only true is sent from here; GetButton works out whether the mark may go off, since
        // other rows can still be claimable.
        EventCenter::Broadcast<bool>(EventType::TaskRed, true);
        SetState(1);
        if (btnMask_) btnMask_->SetActive(false);
        isGetState = true;
        if (succeedButton_) succeedButton_->interactable = true;
        GetNode()->SetAsFirstSibling();
        // Counts above the target are shown as full: 14 of 10 reads (10/10).
        ShowProgress(record.sum);
    } else if (n >= record.sum) {
        SetAlreadyGet();
        ShowProgress(record.sum);
    } else {
        SetState(0);
        isGetState = false;
        if (succeedButton_) succeedButton_->interactable = false;
        if (btnMask_) btnMask_->SetActive(true);
        ShowProgress(n);
    }
    EventCenter::Broadcast(EventType::TaskRedTitle);
}

void AchieveItem::GetButton() {
    if (!isGetState || PUX_DataManager::OnClose) return;
    // Clearing this first makes a second click pay nothing and keeps this row out of the search
    // below.
    isGetState = false;
    bool anyLeft = false;
    for (const auto& [counter, rows] : Data().AchieveTableObj())
        for (const auto& row : rows)
            if (auto* item = dynamic_cast<AchieveItem*>(row.Get()); item != nullptr && item->isGetState) anyLeft = true;
    EventCenter::Broadcast<bool>(EventType::TaskRed, anyLeft);
    PUX_GameData& game = Data().GameData();
    if (record.diamondReward != 0)
        game.SetDiamond(game.Diamond() + record.diamondReward);
    else
        game.SetCoin(game.Coin() + engine::BigInteger(record.goldReward));
    // The stored claim is what sends later SetNum calls to the claimed branch, so the reward is
    // not offered again.
    game.SetAchieveItem(record.Id, 1);
    SetAlreadyGet();
    EventCenter::Broadcast(EventType::TaskRedTitle);
}

// Reached both from a claim and from a refresh of a row claimed earlier, so it sets the whole
// claimed look itself. The reward and the claim label give way to the already-claimed text, and
// the row goes to the end of its list.
void AchieveItem::SetAlreadyGet() {
    SetState(0);
    isGetState = false;
    if (succeedButton_) succeedButton_->interactable = false;
    if (claimText_) claimText_->SetActive(false);
    if (reward_) reward_->SetActive(false);
    PUX_Look::SetText(alreadyGetTxt_.Get(), 6008);
    if (alreadyGetTxt_) alreadyGetTxt_->GetNode()->SetActive(true);
    if (btnMask_) btnMask_->SetActive(true);
    GetNode()->SetAsLastSibling();
}

}  // namespace PUX_Cat
