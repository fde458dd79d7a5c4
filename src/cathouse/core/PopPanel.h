#pragma once

#include <vector>

#include "cathouse/core/PanelBase.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// A panel that pops in over the dimming mask when opened and fades out when closed (or, without
// popsIn, simply appears and goes): the frame every cat-house dialog is built in. While closed its card "BG" is inactive (nothing of it is
// drawn or takes a tap); the panel itself stays alive for the whole scene.
class PopPanel : public PanelBase {
public:
    PUX_PanelType type = PUX_PanelType::Exit;
    // Language number of the title.
    int titleNumber = 0;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::CanvasGroup> group;
    // Whether the dialog dims what lies below it while open.
    bool useMask = true;
    // False: the panel appears at scale 1 and goes at scale 0 at once, without the pop-in.
    bool popsIn = true;

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return false; }
    PUX_PanelType MyType() const override { return type; }
    void ON_OnPanelEnterFromPre() override;
    void OP_OnPanelExitToNext() override {}
    void CP_OnPanelEnterFromNext() override {}
    void CC_OnPanelExitToPre() override;
    void Start() override;
    void OnDestroy() override;

    // True while the panel is open.
    bool IsShown() const { return shown_; }

protected:
    void Create() override;
    // Fills the panel's texts from the language table (on Init).
    virtual void OnInit();
    // The panel became visible / hidden.
    virtual void OnShown() {}
    virtual void OnHidden() {}
    // Keeps a looping animation (a glow, a bouncing button) running only while the panel is open.
    void LoopWhileShown(engine::Sequence loop);

private:
    void SetVisible(bool visible);

    engine::Ref<engine::Node> card_;
    engine::Sequence popIn_;
    std::vector<engine::Sequence> shownLoops_;
    bool shown_ = false;
};

}  // namespace PUX_Cat
