#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace app {

// The store panel: the suit list, the room-suit list and the coin exchange behind three tabs,
// with the balances above them.
class StoreView : public engine::Component {
public:
    static constexpr int kTitleText = 100103;

    engine::Ref<engine::ScrollRect> shopScroll;
    engine::Ref<engine::ScrollRect> roomScroll;
    engine::Ref<engine::Toggle> shopToggle;
    engine::Ref<engine::Toggle> roomToggle;
    // The exchange tab and its list.
    engine::Ref<engine::Toggle> goldToggle;
    engine::Ref<engine::Node> goldList;
    // Where the balance displays go.
    engine::Ref<engine::Node> balances;
    // Opens the panel played forwards, closes it played backwards.
    engine::Tween StoreViewAnimation;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Image> TitleImage;
    engine::Ref<engine::Text> TitleText;

    void Start() override;

    void ShowStore(bool open);
    // Opens on the suit list: interstitial chance, banner hidden, suit tab on, both lists at the top.
    void GoIap();
    // Closes the store and takes its close action off the back stack.
    void CloseStore();
    // Open while its close action waits on the back stack.
    bool IsOpen() const;

private:
    engine::Routine ScrollListsToTop();
};

}  // namespace app
