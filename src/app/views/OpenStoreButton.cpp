/*
 * Opens the store through ViewMamager, doing nothing while there is no store view. ShowStore comes
 * before GoIap, and the back stack is dealt with last.
 */
#include "app/views/OpenStoreButton.h"

#include "app/views/ReturnButton.h"
#include "app/views/ViewMamager.h"
#include "platform/ui/Button.h"

namespace app {

void OpenStoreButton::Awake() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Connect([] { OpenStore(); });
}

void OpenStoreButton::OpenStore() {
    StoreView* store = ViewMamager::instance ? ViewMamager::instance->StoreView_.Get() : nullptr;
    if (store == nullptr) return;
    store->ShowStore(true);
    store->GoIap();
    if (!store->CloseButton) return;
    auto* back = store->CloseButton->GetComponent<ReturnButton>();
    // The check keeps repeated openings from stacking the close action twice.
    if (back != nullptr && !back->IsRegistered()) back->Register();
}

}  // namespace app
