#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace dressup {

// A store tab (on a node with a Toggle): its objects show while it is on; switching it off gives
// the interstitial chance. The tab named "Shop" switches itself on two frames after it starts.
class ShopButton : public engine::Component {
public:
    static constexpr const char* kFirstTab = "Shop";

    std::vector<engine::Ref<engine::Node>> SelectButtons;

    void Awake() override;
    void Start() override;

private:
    void OnValueChanged(bool on);
    void ShowButtons(bool show);
    engine::Routine SelectFirstTab();
};

}  // namespace dressup
