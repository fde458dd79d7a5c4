/*
 * Runs a wardrobe cell's taps: a cat not yet earned only gets the level tip, while any other cell
 * wears its item, takes it off or, behind the lock badge, opens the video offer. The
 * BodyGridChongTu map holds one worn cell per SmallEquipType and has to agree with the cells, so
 * Wear, TakeOff and Deselect update the map and the cell's background together. OnClickButton
 * flips State only once wearing or taking off has gone through. A completed video clears the badge
 * through OnClickBuySucceed and then goes back through OnClickButton to put the item on.
 */
#include "dressup/wardrobe/BodySmallItem.h"

#include <spdlog/spdlog.h>

#include "app/loading/TextManager.h"
#include "app/views/StartGameView.h"
#include "app/views/ViewMamager.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventContent.h"
#include "dressup/data/EventManager.h"
#include "dressup/data/JsonManager.h"
#include "dressup/economy/AdsTipWindow.h"
#include "dressup/wardrobe/BodyItem.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Text.h"
#include "services/EventSinkMgr.h"

namespace dressup {
namespace {

// TakeOff gives up as soon as it finds the doll showing an item of one of these categories, so a
// tap on that item's worn cell changes nothing.
bool NeverTakenOff(BigEquipTypeID category) {
    return category == BigEquipTypeID::身体 || category == BigEquipTypeID::五官 || category == BigEquipTypeID::刘海 ||
           category == BigEquipTypeID::后头发;
}

engine::Node* MainDoll() {
    PlayerManager* manager = PlayerManager::Instance.Get();
    return manager ? manager->PlayerTransform.Get() : nullptr;
}

// Fills only the first "{0}" and returns a text without one unchanged: "Level {0}" with 5 gives
// "Level 5".
std::string WithNumber(std::string text, int number) {
    const std::string placeholder = "{0}";
    if (const auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), std::to_string(number));
    return text;
}

void SetNodeActive(const engine::Ref<engine::Image>& image, bool active) {
    if (image) image->GetNode()->SetActive(active);
}

}  // namespace

void BodySmallItem::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (!button) return;
    // The handler holds a Ref instead of a bare this, so a click arriving after the cell is gone
    // does nothing.
    button->onClick.Connect([self = engine::Ref<BodySmallItem>(this)] {
        if (self) self->OnTap();
    });
}

bool BodySmallItem::IsLocked() const { return lockImage && lockImage->Enabled(); }

void BodySmallItem::OnTap() {
    // Tested ahead of the lock badge, because ApplyCatLevel hides the badge's node for cats and
    // leaves its enabled flag as it was while the level is too low.
    if (catLocked_) {
        ShowCatLevelNeeded();
        return;
    }
    OnClickButton();
}

void BodySmallItem::OnClickButton() {
    if (!MyDataFormJson) return;
    // The lock is looked at only on the way to wearing, so an item already worn can be taken off
    // whatever its badge says.
    if (State) {
        if (IsLocked()) {
            AskForVideo();
            return;
        }
        Wear();
    } else if (!TakeOff()) {
        return;
    }
    // The video offer and a refused TakeOff have returned by now, so State changes only together
    // with the map.
    State = !State;
}

// Dresses the doll first and then takes over the slot. If cell A is recorded for slot 12 and cell
// B of the same slot is tapped, A loses its selected background and its map entry, and the map
// then points to B.
void BodySmallItem::Wear() {
    ShowBackground(true);
    EventManager::Instance().CreateBodyItemAtTransform(MyDataFormJson, MainDoll(), false);
    auto& worn = DataManager::Instance().BodyGridChongTu();
    const short slot = MyDataFormJson->SmallEquipType;
    // An entry whose cell has been destroyed, or which is this cell already, needs no deselecting
    // and is just overwritten.
    if (const auto previous = worn.find(slot); previous != worn.end()) {
        // The doll's part already shows this item, so the other cell only lets go of the slot.
        if (BodySmallItem* other = previous->second.Get(); other != nullptr && other != this) other->Deselect();
    }
    // Indexed afresh instead of through previous, because Deselect may have erased that entry.
    worn[slot] = this;
}

// Looks for the doll's part with both the same SmallEquipType and the same dressupID. When there
// is no such part, or no doll, the cell still lets go and the result is true; ClearDressup relies
// on this when it calls OnClickButton on cells whose items it has already removed.
bool BodySmallItem::TakeOff() {
    if (engine::Node* doll = MainDoll()) {
        // Walking forward by index works because Destroy takes effect at the end of the frame; an
        // immediate destroy would shift the children and skip one.
        for (int i = 0; i < doll->ChildCount(); ++i) {
            engine::Node* child = doll->GetChild(i);
            auto* part = child->GetComponent<BodyItem>();
            if (part == nullptr || !part->myJsonObject) continue;
            if (part->myJsonObject->SmallEquipType != MyDataFormJson->SmallEquipType ||
                part->myJsonObject->dressupID != MyDataFormJson->dressupID)
                continue;
            // These parts always show something: the item and its cell stay worn.
            if (NeverTakenOff(MyDataFormJson->BigEquipTypeID)) return false;
            // The permanent coat part stays; only its cell lets go.
            if (child->Name() != "clothes") engine::Object::Destroy(child);
        }
    }
    ShowBackground(false);
    DataManager::Instance().BodyGridChongTu().erase(MyDataFormJson->SmallEquipType);
    return true;
}

void BodySmallItem::Deselect() {
    ShowBackground(false);
    auto& worn = DataManager::Instance().BodyGridChongTu();
    // Erased only while the entry still names this cell, so a slot already handed to another cell
    // stays recorded.
    if (const auto entry = worn.find(MyDataFormJson->SmallEquipType); entry != worn.end() && entry->second == this)
        worn.erase(entry);
    // Set directly, since going through OnClickButton would run TakeOff and search the doll for
    // the item.
    State = true;
}

void BodySmallItem::ShowBackground(bool worn) {
    if (background) background->SetSprite(worn ? selectImage : noSelectImage);
}

void BodySmallItem::AskForVideo() {
    AdsTipWindow* offer = AdsTipWindow::Instance.Get();
    if (offer == nullptr) {
        spdlog::warn("no video-offer window for item {}", MyDataFormJson->dressupID);
        return;
    }
    // Category number and item id joined by an underscore: category value 5 and item 1203 give
    // "5_1203".
    const std::string value = std::to_string(static_cast<int>(MyDataFormJson->BigEquipTypeID)) + "_" +
                              std::to_string(MyDataFormJson->dressupID);
    // A won item is put on at once.
    auto unlock = [self = engine::Ref<BodySmallItem>(this)] {
        if (!self) return;
        self->OnClickBuySucceed();
        // OnClickButton is a toggle, so it is called only while the item is not worn, or it would
        // take the item off again; with the badge still on it would reopen the offer.
        if (self->State && !self->IsLocked()) self->OnClickButton();
    };
    // The picture already on the cell is used first; GetMySprite asks ItemFactory only when the
    // cell has no childImage.
    offer->OnOpen(std::move(unlock), childImage ? childImage->GetSprite() : GetMySprite(), "sanjian",
                  UnlockPropertyKey(*MyDataFormJson), value);
}

void BodySmallItem::SetLockImage(bool locked) {
    // OnClickBuySucceed comes through here too, so for a cat it works out the level again and does
    // not simply clear the badge.
    if (MyDataFormJson && MyDataFormJson->BigEquipTypeID == BigEquipTypeID::Cat) {
        ApplyCatLevel();
        return;
    }
    SetCatLockImage(locked);
}

// For cats dressupID is also the level needed, and reaching it exactly is enough. With a highest
// level of 4, item 5 is locked (4 < 5) and drawn black under the mask, while item 4 is shown in
// its colours with "4" on its level label.
void BodySmallItem::ApplyCatLevel() {
    engine::Node* level = GetNode()->FindChild("lv");
    catLocked_ = app::StartGameView::HighestCatLevel() < MyDataFormJson->dressupID;
    if (childImage) childImage->color = catLocked_ ? engine::Color::Black() : engine::Color::White();
    SetNodeActive(mask, catLocked_);
    SetNodeActive(lockImage, false);
    // IsLocked reads the badge's enabled flag and not whether its node is active, so hiding the
    // node is not enough: left enabled, it would make a tap on an earned cat ask for a video.
    if (!catLocked_) SetCatLockImage(false);
    if (level == nullptr) return;
    level->SetActive(!catLocked_);
    if (catLocked_) return;
    if (engine::Node* label = level->FindChild("Text"))
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText(std::to_string(MyDataFormJson->dressupID));
}

void BodySmallItem::ShowCatLevelNeeded() const {
    app::ViewMamager* views = app::ViewMamager::instance.Get();
    if (views == nullptr || !views->PopWindow_) return;
    app::PopWindow& window = *views->PopWindow_;
    // The lookup also gives the tip the font of the language in use.
    const std::string text = app::TextManager::Instance()(kCatLevelText, window.TipText.Get());
    // The number shown is the same dressupID that ApplyCatLevel compares with the highest level.
    window.OnOpen(WithNumber(text, MyDataFormJson->dressupID));
}

void BodySmallItem::SetCatLockImage(bool locked) {
    if (lockImage) lockImage->SetEnabled(locked);
}

void BodySmallItem::SetNew(bool isNew) {
    if (newImage) newImage->SetEnabled(isNew);
}

void BodySmallItem::SetChildImage(std::shared_ptr<engine::Sprite> sprite) {
    if (childImage) childImage->SetSprite(std::move(sprite));
}

// Only isUnlock 2 gives diamonds; other values, and a cell without a record, fall back to gold.
CoinType BodySmallItem::BuyType() {
    return MyDataFormJson && MyDataFormJson->isUnlock == 2 ? CoinType::Diamond : CoinType::Gold;
}

// Acts only while the badge is on, so a repeated call for an unlocked item neither writes nor
// reports it again.
void BodySmallItem::OnClickBuySucceed() {
    if (!IsLocked() || !MyDataFormJson) return;
    SetLockImage(false);
    // Cats are left out because their lock is worked out from the highest cat level each time, not
    // from a stored purchase.
    if (MyDataFormJson->BigEquipTypeID != BigEquipTypeID::Cat) JsonManager::Instance().WriteBodyBuyItem(MyDataFormJson);
    services::EventSinkMgr::Instance().SendEvent(std::string(EventContent::PopularProduct) + "_" +
                                                 std::string(EnumName(MyDataFormJson->BigEquipTypeID)) + "_" +
                                                 std::to_string(MyDataFormJson->dressupID));
}

std::shared_ptr<engine::Sprite> BodySmallItem::GetMySprite() {
    return MyDataFormJson ? ItemFactory::GetGridSprite(*MyDataFormJson) : nullptr;
}

std::string BodySmallItem::UnlockPropertyKey(const BodyJsonObject& item) {
    switch (item.BigEquipTypeID) {
        case BigEquipTypeID::身体: return "sanjian_shengti";
        // This category is split over two keys by id: item 1100 still reports "sanjian_wuguan1",
        // item 1101 "sanjian_wuguan2".
        case BigEquipTypeID::五官: return item.dressupID <= 1100 ? "sanjian_wuguan1" : "sanjian_wuguan2";
        case BigEquipTypeID::刘海: return "sanjian_liuhai";
        case BigEquipTypeID::背景: return "sanjian_beijing";
        case BigEquipTypeID::半身裙: return "sanjian_banshenqun";
        case BigEquipTypeID::后头发: return "sanjian_houtaofa";
        case BigEquipTypeID::脸上装饰: return "sanjian_lianshangzhuangshi";
        case BigEquipTypeID::上衣: return "sanjian_shangyi";
        case BigEquipTypeID::裤子: return "sanjian_kuzi";
        case BigEquipTypeID::外套: return "sanjian_waitao";
        case BigEquipTypeID::袜子: return "sanjian_wazi";
        case BigEquipTypeID::鞋子: return "sanjian_xiezi";
        case BigEquipTypeID::包包: return "sanjian_baobao";
        case BigEquipTypeID::装扮: return "sanjian_zhuangban";
        default: return "";
    }
}

}  // namespace dressup
