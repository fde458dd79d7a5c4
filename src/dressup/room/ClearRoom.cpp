/*
 * A click drops the selection and opens the question window, with its cancel button registered as
 * the back action. Agreeing takes that registration away, closes the window and clears the room.
 * The static functions do the clearing itself and need no instance, so a room can be cleared
 * without the button.
 */
#include "dressup/room/ClearRoom.h"

#include "app/views/ReturnButton.h"
#include "dressup/data/DataManager.h"
#include "dressup/room/BGCtr.h"
#include "dressup/room/MyRayCast.h"
#include "dressup/room/RoomItem.h"
#include "dressup/wardrobe/PlayerManager.h"

namespace dressup {
namespace {

app::ReturnButton* BackOf(const engine::Ref<engine::Button>& button) {
    return button ? button->GetComponent<app::ReturnButton>() : nullptr;
}

// No frame stays up over the question, and nothing is left selected after a clear.
void LetGoOfTheSelection() {
    auto& selection = DataManager::Instance().CurrentRaySelect;
    if (selection)
        if (auto* item = selection->GetComponent<RoomItem>()) item->DisableLine();
    selection = nullptr;
    // With beforeItem still set, the next tap on an item could merely deselect instead of
    // selecting it at once, even if the player cancels.
    if (MyRayCast::instance) MyRayCast::instance->beforeItem = nullptr;
}

}  // namespace

void ClearRoom::Awake() {
    instance = this;
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Connect(this, [this] { OnClick(); });
}

void ClearRoom::Start() {
    if (confirmButton) confirmButton->onClick.Connect(this, [this] { OnConfirm(); });
}

void ClearRoom::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ClearRoom::OnClick() {
    app::ReturnButton* back = BackOf(cancelButton);
    // Without a window or a way to cancel it, the question could not be asked or refused.
    if (!confirmTween || back == nullptr) {
        OnConfirm();
        return;
    }
    LetGoOfTheSelection();
    confirmTween.PlayForward();
    // A second click while the window is open must not register the same button twice.
    if (!back->IsRegistered()) back->Register();
}

void ClearRoom::OnConfirm() {
    // Being registered stands for the window being open; when OnClick comes straight here, there
    // is normally nothing to close.
    if (app::ReturnButton* back = BackOf(cancelButton); back != nullptr && back->IsRegistered()) {
        back->Unregister();
        confirmTween.PlayBackwards();
    }
    LetGoOfTheSelection();
    if (PlayerManager::Instance) ClearRoomFunction(PlayerManager::Instance->RoomTransform.Get());
}

void ClearRoom::ClearRoomFunction(engine::Node* room) {
    if (BGCtr::_instance) BGCtr::_instance->SetRoomDefault();
    ClearRoomBeforeSaveFunction(room);
}

void ClearRoom::ClearRoomBeforeSaveFunction(engine::Node* root) {
    if (root == nullptr) return;
    // The nodes outlive this call, so RoomCurrentSaveJson skips those with a pending destroy when
    // it runs in the same frame.
    for (RoomItem* item : root->GetComponentsInChildren<RoomItem>(true)) engine::Object::Destroy(item->GetNode());
}

}  // namespace dressup
