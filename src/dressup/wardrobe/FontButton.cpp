/*
 * Connects the button on the same node to OnClick, which shows the registered FontItem and then
 * gives it this button's style; with no FontItem registered a press does nothing.
 */
#include "dressup/wardrobe/FontButton.h"

#include "dressup/wardrobe/FontItem.h"
#include "platform/ui/Button.h"

namespace dressup {

void FontButton::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.Connect([self = engine::Ref<FontButton>(this)] {
            if (self) self->OnClick();
        });
}

void FontButton::OnClick() {
    FontItem* sticker = FontItem::_instance.Get();
    if (sticker == nullptr) return;
    sticker->SetEnable(true);
    sticker->ChangeToSaveData(style);
}

}  // namespace dressup
