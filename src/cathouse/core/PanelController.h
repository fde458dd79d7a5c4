#pragma once

#include "cathouse/core/PUX_PanelType.h"
#include "cathouse/core/SingleTon.h"
#include "platform/core/Ref.h"

namespace PUX_Cat {

class PanelBase;

// Opens and closes panels on the stack kept by the data holder; the main panel stays at the bottom.
class PanelController : public SingleTon<PanelController> {
public:
    // Registers a panel under its type (once per visit of the scene).
    void PanelInit(PUX_PanelType type, PanelBase* panel);
    // Opens a panel; nothing when it is already on top or no panel has that type (logged).
    void GotoPanel(PUX_PanelType type);
    // Closes the top panel; nothing with only the main panel left.
    void BackFunction();
    // The panel on top of the stack, or null.
    PanelBase* Top() const;

private:
    engine::Ref<PanelBase> lastTop_;
};

}  // namespace PUX_Cat
