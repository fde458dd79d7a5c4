#pragma once

#include "cathouse/core/PanelBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// The wheel's list of prizes with their odds, opened from the wheel's details button.
class ProbabilityPanel : public PanelBase {
public:
    engine::Ref<engine::Node> grid;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> close;

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return false; }
    PUX_PanelType MyType() const override { return PUX_PanelType::Probability; }
    void ON_OnPanelEnterFromPre() override;
    void OP_OnPanelExitToNext() override {}
    void CP_OnPanelEnterFromNext() override {}
    void CC_OnPanelExitToPre() override;

protected:
    void Create() override;
};

}  // namespace PUX_Cat
