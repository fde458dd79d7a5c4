#pragma once

#include "platform/core/Component.h"

namespace dressup {

// The button that opens the contact panel at once, over the dressing scene's windows.
class OpenContactBtn : public engine::Component {
public:
    void Start() override;
    static void Open();
};

}  // namespace dressup
