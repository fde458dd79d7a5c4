/*
 * Runs a suit's store card, which counts rewarded videos towards the suit's unlock number and
 * switches its buttons by that count. A tap on the watch button goes through WatchVideo to the ad
 * window, whose callback is OnClickBuySucceed; that stores the new count, refreshes the card and
 * then either opens the coin bonus or calls Own. The count is kept in Archive under the package id
 * and reread when needed. The suit has to be set before Start, which fills the member pictures
 * once.
 */
#include "dressup/wardrobe/TaoItem.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "app/loading/TextManager.h"
#include "app/views/StoreView.h"
#include "app/views/ViewMamager.h"
#include "dressup/data/Archive.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/data/JsonManager.h"
#include "dressup/economy/AdsTipWindow.h"
#include "dressup/economy/CoinCollectReward.h"
#include "dressup/economy/RewardWindow.h"
#include "dressup/wardrobe/BuySuit.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"
#include "services/MonoHelper.h"

namespace dressup {
namespace {

void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->GetNode()->SetActive(shown);
}

// Replaces {0}, {1} and {2} by the numbers, wherever and however often they occur, so a
// translation may reorder or repeat them: "{1}/{2}" with 3, 1, 3 gives "1/3".
std::string Format(std::string text, int first, int second, int third) {
    const int values[] = {first, second, third};
    for (int i = 0; i < 3; ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder))
            text.replace(at, placeholder.size(), std::to_string(values[i]));
    }
    return text;
}

void RebuildLayout(engine::Node* node) {
    if (node == nullptr) return;
    if (auto* rect = node->GetComponent<engine::RectTransform>())
        services::MonoHelper::Instance()->StartCoroutine(services::MonoHelper::RebuildLayout(rect));
}

// The slides to the view where the suit is used: the room for room suits, else the dressing view.
engine::Routine JumpToUseView(engine::Ref<app::StartGameView> view, bool roomSuit) {
    if (!view) co_return;
    if (roomSuit) {
        if (view->CurruntView == app::ViewType::Dress) co_await view->ShowDress2StartView();
        // The view may be gone or elsewhere after the wait, so both are tested again before the
        // second slide. From Dress the way is Dress, Start, Room; from Room it stops here, as the
        // suit's view is already open.
        if (!view || view->CurruntView != app::ViewType::Start) co_return;
        if (view->PlayerBodys) view->PlayerBodys->SetActive(false);
        co_await view->ShowStart2RoomView();
        co_return;
    }
    if (view->CurruntView == app::ViewType::Room) co_await view->ShowRoom2StartView();
    if (!view || view->CurruntView != app::ViewType::Start) co_return;
    co_await view->ShowStart2DressView();
}

}  // namespace

void TaoItem::SetImage(std::shared_ptr<engine::Sprite> sprite) {
    if (childImage) childImage->SetSprite(std::move(sprite));
}

void TaoItem::SetNewImage(bool isNew) {
    if (newImage) newImage->SetEnabled(isNew);
}

// Writes to the same label that Start fills with the watch wording, so a number set before Start
// is overwritten.
void TaoItem::SetText(int number) {
    if (text) text->SetText(std::to_string(number));
}

int TaoItem::VideoCount() const {
    return myTaoJsonObject ? Archive::GetPackageAdsTimes(std::to_string(myTaoJsonObject->packageId)) : 0;
}

// Compares package ids, not pointers; a card without a suit counts as not owned.
bool TaoItem::IsOwned() const {
    if (!myTaoJsonObject) return false;
    const auto& owned = DataManager::Instance().AlreadyTao();
    return std::any_of(owned.begin(), owned.end(),
                       [this](const auto& suit) { return suit && suit->packageId == myTaoJsonObject->packageId; });
}

void TaoItem::Start() {
    auto& texts = app::TextManager::Instance();
    if (text) text->SetText(texts(kWatchText, text.Get()));
    if (GotoDressText) GotoDressText->SetText(texts(kGotoText, GotoDressText.Get()));
    if (WearAllText) WearAllText->SetText(texts(kWearAllText, WearAllText.Get()));
    // All three areas are switched on while their layout rebuilds are requested; RefreshItem then
    // hides those that don't fit the suit's state.
    SetShown(watchAdsButton, true);
    SetShown(dressButton, true);
    SetShown(jumpToUseViewButton, true);
    RebuildLayout(watchAdsButton.Get());
    if (dressButton) RebuildLayout(dressButton->GetNode());
    if (jumpToUseViewButton) RebuildLayout(jumpToUseViewButton->GetNode());
    RefreshItem();
    const engine::Ref<TaoItem> self(this);
    if (button)
        button->onClick.Connect([self] {
            if (self) self->WatchVideo();
        });
    if (jumpToUseViewButton)
        jumpToUseViewButton->onClick.Connect([self] {
            if (self) self->Jump();
        });
    if (myTaoJsonObject) BuySuit::FillMembers(GetNode()->FindChild("single"), *myTaoJsonObject);
}

void TaoItem::RefreshItem() {
    if (!myTaoJsonObject) return;
    const TaoJsonObject& suit = *myTaoJsonObject;
    const int count = VideoCount();
    // Unlocking follows the video count, not IsOwned. With AdvUnlockNum 3, counts 0 to 2 show the
    // progress area and 3 or more the wear or use button; with AdvUnlockNum 0 the suit is unlocked
    // from the start.
    const bool unlocked = count >= suit.AdvUnlockNum;
    SetShown(ownedBadge, unlocked);
    if (unlocked) {
        SetShown(watchAdsButton, false);
        SetShown(dressButton, suit.isDressup);
        SetShown(jumpToUseViewButton, !suit.isDressup);
        if (jumpToUseViewButton) jumpToUseViewButton->interactable = true;
        return;
    }
    SetShown(watchAdsButton, true);
    if (watchAdsTipText) {
        const std::string pattern = app::TextManager::Instance()(kProgressText, watchAdsTipText.Get());
        watchAdsTipText->SetText(Format(pattern, suit.AdvUnlockNum, count, suit.AdvUnlockNum));
    }
    SetShown(dressButton, false);
    SetShown(jumpToUseViewButton, false);
}

void TaoItem::SetButtonEnable() { SetShown(button, false); }

void TaoItem::WearAllButton() { SetShown(button, false); }

void TaoItem::WatchVideo() {
    AdsTipWindow* offer = AdsTipWindow::Instance.Get();
    if (offer == nullptr || !myTaoJsonObject) return;
    offer->WatchSuitAds(
        [self = engine::Ref<TaoItem>(this)] {
            if (self) self->OnClickBuySucceed();
        },
        myTaoJsonObject);
}

void TaoItem::OnClickBuySucceed() {
    // A suit already in the owned list stops here, before the count moves or Own hands it over
    // again.
    if (!myTaoJsonObject || IsOwned()) return;
    const int count = VideoCount() + 1;
    // Stored before RefreshItem, which reads the count back. With AdvUnlockNum 3 and a stored 1,
    // this writes 2 and goes on to the coin bonus; the next video writes 3 and reaches Own.
    Archive::SetPackageAdsTimes(std::to_string(myTaoJsonObject->packageId), count);
    RefreshItem();
    if (count < myTaoJsonObject->AdvUnlockNum) {
        if (CoinCollectReward* bonus = CoinCollectReward::Instance.Get()) bonus->OpenPanel();
        return;
    }
    Own();
}

void TaoItem::Own() {
    if (RewardWindow* window = RewardWindow::Current()) window->OnOpen(nullptr, myTaoJsonObject);
    SetButtonEnable();
    JsonManager::Instance().WriteTaoJson(myTaoJsonObject);
    DataManager& data = DataManager::Instance();
    ItemFactory& factory = ItemFactory::Instance();
    // Ids of a suit with dressType 1 are looked up in the room catalogue, others in the body
    // catalogue. An id that is not found is skipped and the rest still get their cells.
    for (const int id : myTaoJsonObject->group.itemId) {
        if (myTaoJsonObject->dressType == 1) {
            if (const auto room = data.RoomJson().Get(id)) factory.CreateSmallItem(room, true);
            continue;
        }
        const auto item = data.BodyJson().Get(id);
        if (!item) {
            spdlog::error("suit {} lists wardrobe item {}, which the catalogue lacks", myTaoJsonObject->packageId, id);
            continue;
        }
        factory.CreateSmallItem(item, true);
    }
}

void TaoItem::Jump() {
    app::ViewMamager* views = app::ViewMamager::instance.Get();
    if (views == nullptr || !myTaoJsonObject) return;
    // The store is closed first; the slide then runs on the start view, not on this card.
    if (app::StoreView* store = views->StoreView_.Get()) store->CloseStore();
    if (app::StartGameView* view = views->StartGameView_.Get())
        view->StartCoroutine(JumpToUseView(view, myTaoJsonObject->dressType == 1));
}

CoinType TaoItem::BuyType() {
    return myTaoJsonObject && myTaoJsonObject->isDiamond ? CoinType::Diamond : CoinType::Gold;
}

void TaoItem::OnClickBuyFile() { EventManager::Instance().OnAndroidReturn(); }

std::shared_ptr<engine::Sprite> TaoItem::GetMySprite() {
    return myTaoJsonObject ? ItemFactory::GetImage(BuySuit::SuitPicturePath(*myTaoJsonObject)) : nullptr;
}

// More than a getter: it also shows the BuySuit group and fills it with this suit. The returned
// scale does not depend on the suit.
engine::Vec2 TaoItem::GetScale() {
    if (BuySuit* group = BuySuit::_instance.Get(); group != nullptr && myTaoJsonObject) {
        group->SetActiv(true);
        group->SetSingle(*myTaoJsonObject);
    }
    return {4, 2};
}

}  // namespace dressup
