#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// The main panel's make button: buys a cat of the next make level straight onto the board, then
// draws the level after it; every so many purchases it offers a free upgrade.
class PUX_MainPanelCtr : public engine::Component {
public:
    engine::Ref<engine::Button> makeButton;
    engine::Ref<engine::Image> makeImage;
    engine::Ref<engine::Text> makePrice;
    int previousLevel = 0;
    int repeatCount = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // One purchase of the make button.
    void Make();
    // Draws and stores the next make level for the highest cat.
    void ChooseNextMakeLv();
    // The level the draw gives for highest cat m and a draw n of 1..100.
    static int DrawMakeLevel(int m, int n);
    void OnNextMakeLv(int level);
    void OnCoin(std::string shown);
};

}  // namespace PUX_Cat
