#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

namespace app {

// The store panel: the suit list and the room-suit list behind two tabs.
class StoreView : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> shopScroll;
    engine::Ref<engine::ScrollRect> roomScroll;
    engine::Ref<engine::Toggle> shopToggle;
    engine::Ref<engine::Toggle> roomToggle;
    // Opens the panel played forwards, closes it played backwards.
    engine::Tween StoreViewAnimation;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Image> TitleImage;

    void ShowStore(bool open);
    // Opens on the suit list: interstitial chance, banner hidden, suit tab on, both lists at the top.
    void GoIap();

    // Each tab shows its own list.
    void Awake() override;

private:
    engine::Routine ScrollListsToTop();
};

}  // namespace app
