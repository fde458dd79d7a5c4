#pragma once

#include <string>

#include "cathouse/core/PanelBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/AudioSource.h"

namespace PUX_Cat {

// The cat house's home screen: the balances, the level, the factors, the red dots, the sliding
// menu, the diamond video and the coin rain. It is the permanent bottom of the panel stack.
class PUX_MainPanel : public PanelBase {
public:
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> secText;
    engine::Ref<engine::Text> earningsText;
    engine::Ref<engine::Text> speedText;
    // The experience bar: its fill is the fraction of the level done.
    engine::Ref<engine::Image> expBar;
    bool menuOpen = false;
    bool coinRainReady = true;
    engine::Ref<engine::AudioSource> coinRainSound;

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return false; }
    PUX_PanelType MyType() const override { return PUX_PanelType::Main; }
    void ON_OnPanelEnterFromPre() override {}
    void OP_OnPanelExitToNext() override {}
    void CP_OnPanelEnterFromNext() override {}
    void CC_OnPanelExitToPre() override {}
    void OnDestroy() override;

    // The labels and the balances, once the tables are in.
    void OnInit();
    void OnCoin(std::string shown);
    void OnDiamond(int diamonds);
    void OnLevel(int level);
    // The board's income per second.
    void OnSec(std::string shown);
    void OnEarnings(float factor);
    void OnSpeed(float factor);
    void OnExp(float exp);
    void OnSign(bool waiting);
    void OnTaskRed(bool waiting);
    void OnStoreRed();
    // Seconds of five-fold earnings left: the coin rain falls while there are any.
    void OnFiveMuti(int seconds);

    void ToggleMenu();
    // A video for 30 diamonds, which fly to their balance first.
    void DiamondVideo();

protected:
    void Create() override;

private:
    void ShowDot(const char* path, bool shown);
};

}  // namespace PUX_Cat
