#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cathouse/core/CatAir.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// The main panel's controller: the make button (a cat of the next make level straight onto the
// board, then the draw of the level after it; every so many purchases a free upgrade), the
// navigation buttons, the energy start and the airdrop carrier.
class PUX_MainPanelCtr : public engine::Component {
public:
    // Whether the player enters the cat house for the first time ever, and recording that they
    // did; the dress-up game keeps that flag and fills these in at boot.
    static inline std::function<bool()> isFirstInCat;
    static inline std::function<void()> setIsFirstInCat;

    engine::Ref<engine::Button> makeButton;
    engine::Ref<engine::Image> makeImage;
    engine::Ref<engine::Text> makePrice;
    int previousLevel = 0;
    int repeatCount = 0;
    std::unique_ptr<CatAir> catAir;
    // What the first-run guide points at.
    engine::Ref<engine::Node> Set, GameBtn, ClassicBtn, Btn;
    engine::Ref<engine::Image> guideImage1;
    // The start buttons' slide, built paused.
    engine::Sequence startSlide;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // One purchase of the make button.
    void Make();
    // Draws and stores the next make level for the highest cat.
    void ChooseNextMakeLv();
    // The level the draw gives for highest cat m and a draw n of 1..100.
    static int DrawMakeLevel(int m, int n);
    void OnNextMakeLv(int level);
    void OnCoin(std::string shown);
    // Uses one energy for the energy start, or opens the energy panel when there is none.
    void EnergyStart();
    // Leaves for the dress-up game; the guide counts as finished then.
    void LeaveForDressUp();
    void OpenAirDrop();
    // The guide's cat picture over the board's second cell, placed there on first use.
    engine::Node* GuideImage2();

private:
    engine::Ref<engine::Node> guideImage2_;
    bool guideImage2Placed_ = false;
    void Wire(const std::string& path, std::function<void()> action);
};

}  // namespace PUX_Cat
