#pragma once

#include <map>
#include <string>

#include "cathouse/core/PUX_PanelType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace PUX_Cat {

// Base of every cat-house panel. A panel registers itself with the panel controller when it is
// created and shows and hides itself in its hooks; the controller only keeps the stack.
class PanelBase : public engine::Component {
public:
    // Dimming masks by the name of the parent they were found under.
    std::map<std::string, engine::Ref<engine::Image>> MaskDic;
    int indexSum = 0;
    int sort = 0;

    // Whether opening this panel makes the one below leave, and closing it makes it re-enter.
    virtual bool OpenChangePre() const = 0;
    virtual bool CloseChangePre() const = 0;
    virtual PUX_PanelType MyType() const = 0;
    // Shown on top of the previous panel.
    virtual void ON_OnPanelEnterFromPre() = 0;
    // Covered by a newly opened panel.
    virtual void OP_OnPanelExitToNext() = 0;
    virtual void OP_OnPanelExitToNext(PanelBase* next);
    // On top again because the panel above closed.
    virtual void CP_OnPanelEnterFromNext() = 0;
    virtual void CP_OnPanelEnterFromNext(PanelBase* closed);
    // Closed, back to the panel below.
    virtual void CC_OnPanelExitToPre() = 0;

    // Registers the panel, then lets it build its controls.
    void Awake() final;
    // Records the panel's place among its siblings and its canvas' sorting order.
    void Start() override;
    // Shows or hides the dimming mask "mask" of the parent, just below this panel.
    void Mask(bool on);

protected:
    // Builds the panel's own controls once, when it is created.
    virtual void Create() = 0;
};

}  // namespace PUX_Cat
