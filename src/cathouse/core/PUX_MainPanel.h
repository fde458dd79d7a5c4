#pragma once

#include <string>

#include "cathouse/core/PanelBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// The cat house's home screen: the balances, the level, the best cat and the buttons that open
// the other panels. It is the permanent bottom of the panel stack.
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

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return false; }
    PUX_PanelType MyType() const override { return PUX_PanelType::Main; }
    void ON_OnPanelEnterFromPre() override {}
    void OP_OnPanelExitToNext() override {}
    void CP_OnPanelEnterFromNext() override {}
    void CC_OnPanelExitToPre() override {}
    void OnDestroy() override;

    // The buttons' labels and the balances, once the tables are in.
    void OnInit();
    void OnCoin(std::string shown);
    void OnDiamond(int diamonds);
    void OnLevel(int level);
    // The board's income per second.
    void OnSec(std::string shown);
    void OnEarnings(float factor);
    void OnSpeed(float factor);
    void OnExp(float exp);

protected:
    void Create() override;
};

}  // namespace PUX_Cat
