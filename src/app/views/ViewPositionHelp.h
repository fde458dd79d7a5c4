#pragma once

#include "platform/core/Component.h"

namespace app {

// On a view panel: measures the view width two frames after start and, unless this is the main
// view, parks the panel one view to the right.
class ViewPositionHelp : public engine::Component {
public:
    bool IsMainView = false;

    void Start() override;

private:
    engine::Routine Place();
};

}  // namespace app
