/*
 * Keeps one save slot's doll, card picture and lock in step. Start registers the slot in
 * ItemFactory and loads its file through Init, which resets the slot doll, puts the saved look on
 * it and redraws the miniature. A tap on an open slot selects it and runs UpdateBody, which
 * dresses the main doll a frame after clearing it. A tap on a locked slot may open the unlock
 * offer, whose success ends in OnClickBuySucceed. The lock is read from the sprite on the slot's
 * button, so FindParts has to run before GetState.
 */
#include "dressup/looks/SaveItem.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "dressup/data/BigEquipTypeID.h"
#include "dressup/data/ConstNumber.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/economy/AdsTipWindow.h"
#include "dressup/looks/SelectBodySave.h"
#include "dressup/room/BGCtr.h"
#include "dressup/wardrobe/BodyColorCtr.h"
#include "dressup/wardrobe/BodyItem.h"
#include "dressup/wardrobe/ClearDressup.h"
#include "dressup/wardrobe/DollTemplates.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/render/Capture.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"
#include "services/MonoHelper.h"

namespace dressup {
namespace {

constexpr float kShowAgainSeconds = 0.3f;
constexpr int kMiniatureShrink = 3;

engine::Node* MainDoll() {
    PlayerManager* manager = PlayerManager::Instance.Get();
    return manager ? manager->PlayerTransform.Get() : nullptr;
}

void Wear(const BodyList& look, engine::Node* doll) {
    PlayerManager* manager = PlayerManager::Instance.Get();
    if (manager == nullptr || doll == nullptr) return;
    for (const auto& record : look)
        if (record) manager->ChangeBodyImage(record, doll, false);
}

void ResetMainBackground() {
    if (BGCtr* backgrounds = BGCtr::_instance.Get()) backgrounds->SetBodyDefaultBG();
}

// The part `name` of the doll shows catalogue item `id`.
void ShowDefaultItem(engine::Node* doll, const char* name, short id) {
    engine::Node* node = doll->FindChild(name);
    auto* part = node ? node->GetComponent<BodyItem>() : nullptr;
    const auto record = DataManager::Instance().BodyJson().Get(id);
    if (part == nullptr || !record) {
        spdlog::warn("slot doll: no part {} or no item {} for the reset", name, id);
        return;
    }
    part->myJsonObject = record;
    part->ChangeMyImageSprite(ItemFactory::GetBodySprite(*record));
    part->SetSortingOrder(record->layerIndex01 + BodyItem::kSaveDollOrderOffset);
}

void Untint(engine::Node* doll, const char* name, BigEquipTypeID category) {
    engine::Node* node = doll->FindChild(name);
    if (auto* colors = node ? node->GetComponent<BodyColorCtr>() : nullptr)
        colors->ChangeColor(category, ConstNumber::DefaultColor, false);
}

}  // namespace

void SaveItem::Start() {
    ItemFactory::Instance().SaveItems.emplace_back(this);
    DataManager::Instance().SaveIDAndTargetTransform()[saveID] = TargetRenderTextureTransform;
    // Owned by this slot: the handler goes with it, so nothing needs the hub at teardown.
    EventManager::Instance().SaveBodyJsonEvent.Connect(this, [this](int slot) { Init(slot); });
    // FindParts comes first because Init ends in RefreshMiniature, which asks GetState and so
    // needs the state image.
    FindParts();
    Init(saveID);
    // With no look loaded, Init may have returned before drawing, so the card is drawn here from
    // the doll as it stands.
    if (look_.empty()) RefreshMiniature();
    ResetMainBackground();
    engine::Node* node = GetNode();
    node->SetActive(false);
    // The timer runs on MonoHelper because this node has just been switched off. The node may be
    // gone 0.3 seconds later, hence the checked reference; slot 1 becomes the selection either
    // way.
    services::MonoHelper::Instance()->Invoke(kShowAgainSeconds, [node = engine::Ref<engine::Node>(node)] {
        DataManager::Instance().SelectSaveID = 1;
        if (node) node->SetActive(true);
    });
}

void SaveItem::FindParts() {
    engine::Node* node = GetNode();
    if (!stateImage_ && node->ChildCount() > 0) stateImage_ = node->GetChild(0)->GetComponent<engine::Image>();
    if (!dollDisplay_ && node->ChildCount() > 1) dollDisplay_ = node->GetChild(1);
}

void SaveItem::Init(int n) {
    // The save event calls Init on each connected slot, but with slot 2 selected only the one
    // whose saveID is 2 goes on. A selection of -1 lets them all through.
    const short selected = DataManager::Instance().SelectSaveID;
    if (selected != -1 && selected != saveID) return;
    BodyList look;
    // Read into a local first: when the file cannot be read, look_ and the doll stay as they were.
    if (!JsonManager::Instance().ReadBodyItemJson(n, look)) return;
    look_ = std::move(look);
    // The slot doll starts from the default look, so nothing of an older look stays on it.
    Reset();
    Wear(look_, TargetRenderTextureTransform.Get());
    RefreshMiniature();
}

void SaveItem::UpdateFun(std::optional<BodyList> wear) {
    if (SelectBodySave* row = SelectBodySave::_instance.Get()) row->OnClickBodySave(saveID);
    services::MonoHelper::Instance()->StartCoroutine(UpdateBody(saveID, std::move(wear)));
}

engine::Routine SaveItem::UpdateBody(short id, std::optional<BodyList> wear) {
    // The routine runs on MonoHelper and can outlive this slot, so self is checked after the wait,
    // before look_ is used.
    engine::Ref<SaveItem> self(this);
    if (SelectBodySave* row = SelectBodySave::_instance.Get()) row->LockHair(id);
    engine::Ref<engine::Node> doll = MainDoll();
    if (ClearDressup* clear = ClearDressup::_instance.Get(); clear != nullptr && doll) clear->OnClickClear(doll.Get(), true);
    co_await engine::NextFrame{};
    if (!self) co_return;
    ResetMainBackground();
    Wear(wear ? *wear : self->look_, doll.Get());
    self->Init(id);
    co_await engine::NextFrame{};
}

bool SaveItem::GetState() const {
    const engine::Image* image = stateImage_.Get();
    return image != nullptr && image->sprite && image->sprite->Name() == kLockSprite;
}

// Slots open in order. With no key stored, slot 2 is next; with "2_3" the part after the last
// underscore is 3, so only slot 4 qualifies. Text that std::stoi rejects is logged, and then no
// slot can be unlocked.
bool SaveItem::CanLock() const {
    if (!engine::PlayerPrefs::HasKey(kLockKey)) return saveID == 2;
    const std::string unlocked = engine::PlayerPrefs::GetString(kLockKey);
    const std::size_t last = unlocked.rfind('_');
    const std::string tail = last == std::string::npos ? unlocked : unlocked.substr(last + 1);
    try {
        return saveID == std::stoi(tail) + 1;
    } catch (const std::exception&) {
        spdlog::warn("{} holds \"{}\", which names no slot", kLockKey, unlocked);
        return false;
    }
}

// Changes the doll only: look_ and the miniature stay as they are, so callers redraw the card
// themselves.
void SaveItem::Reset() {
    engine::Node* doll = TargetRenderTextureTransform.Get();
    if (doll == nullptr) return;
    ShowDefaultItem(doll, "backHair", ConstNumber::DefaultBackHairID);
    ShowDefaultItem(doll, "FrontHair", ConstNumber::DefaultFrontHairID);
    ShowDefaultItem(doll, "clothes", ConstNumber::transparencyID);
    if (engine::Node* clothes = doll->FindChild("clothes"))
        if (auto* part = clothes->GetComponent<BodyItem>()) part->SetDefaultCloth();
    Untint(doll, "FrontHair", BigEquipTypeID::刘海);
    Untint(doll, "backHair", BigEquipTypeID::后头发);
    ClearDressup::CloneClear(doll);
    WearDefaultFace(doll);
}

void SaveItem::OnClickButton() {
    FindParts();
    if (!GetState()) {
        DataManager::Instance().SelectSaveID = saveID;
        UpdateFun();
        return;
    }
    if (!CanLock()) return;
    AdsTipWindow* offer = AdsTipWindow::Instance.Get();
    SelectBodySave* row = SelectBodySave::_instance.Get();
    if (offer == nullptr || row == nullptr) {
        spdlog::warn("no video-unlock window for look slot {}", saveID);
        return;
    }
    // The offer may be answered after this slot is gone, so the callback holds a checked reference
    // instead of a raw pointer.
    offer->OnOpen([self = engine::Ref<SaveItem>(this)] {
        if (self) self->OnClickBuySucceed();
    }, row->selectBg, "sanjian", "SaveItem", std::to_string(saveID));
}

void SaveItem::RefreshMiniature() {
    engine::Camera* camera = dollCamera.Get();
    engine::RawImage* shown = miniature.Get();
    engine::Node* doll = TargetRenderTextureTransform.Get();
    // A locked slot shows its lock, not its doll.
    if (camera == nullptr || shown == nullptr || doll == nullptr || GetState()) return;
    // The slot dolls are drawn only while their group shows; it shows for this one picture.
    engine::Node* group = doll->Parent() ? doll->Parent()->Parent() : nullptr;
    // A doll without a group counts as shown, which keeps the SetActive calls below away from a
    // null group. The old state returns before the picture is tested, so a failed drawing also
    // leaves the group as it was.
    const bool wasShown = group == nullptr || group->ActiveSelf();
    if (!wasShown) group->SetActive(true);
    // A third of the screen is plenty for a card in the strip.
    auto picture = engine::Capture::RenderCamera(*camera, std::max(1, engine::Screen::width / kMiniatureShrink),
                                                 std::max(1, engine::Screen::height / kMiniatureShrink));
    if (!wasShown) group->SetActive(false);
    if (!picture) return;
    // The card shows the middle of the screen-shaped picture, where the doll stands.
    const engine::Rect card = shown->GetNode()->GetComponent<engine::RectTransform>()->GetRect();
    const float pictureAspect = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
    if (card.width > 0 && card.height > 0) {
        // The full width is kept and only the height is cropped. A 360 x 640 picture has aspect
        // 0.5625; in a square card shownHeight is 0.5625 and the visible part starts at (1 -
        // 0.5625) / 2 = 0.21875. A card narrower in shape than the picture would give more than 1,
        // so the value is capped at the full height.
        const float shownHeight = std::min(1.0f, pictureAspect / (card.width / card.height));
        shown->uvRect = {0, (1 - shownHeight) / 2, 1, shownHeight};
    }
    shown->SetTexture(std::move(picture));
}

std::shared_ptr<engine::Sprite> SaveItem::BuyIcon() {
    SelectBodySave* row = SelectBodySave::_instance.Get();
    return row ? row->spriteIcon : nullptr;
}

std::shared_ptr<engine::Sprite> SaveItem::BucceedIcon() {
    SelectBodySave* row = SelectBodySave::_instance.Get();
    return row ? row->jiesuoBG : nullptr;
}

// The state image must lose its lock sprite before RefreshMiniature, which skips a slot that
// GetState still reports as locked. UpdateRoomSelect adds saveID to the stored list, so once slot
// 2 is open CanLock answers true for slot 3.
void SaveItem::OnClickBuySucceed() {
    FindParts();
    SelectBodySave* row = SelectBodySave::_instance.Get();
    if (row != nullptr && stateImage_) stateImage_->SetSprite(row->selectBg);
    if (row != nullptr) row->UpdateRoomSelect(saveID);
    DataManager::SetSavePrice(kPriceKey);
    if (dollDisplay_) dollDisplay_->SetActive(true);
    RefreshMiniature();
}

void SaveItem::OnClickBuyFile() { EventManager::Instance().OnAndroidReturn(); }

}  // namespace dressup
