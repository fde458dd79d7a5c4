#pragma once

#include <string>

#include "platform/core/Component.h"

namespace services {

// A button that opens a web page in the device's browser.
class JumpUrl : public engine::Component {
public:
    // The page; set where the button is placed. Empty opens nothing.
    std::string url;

    // Wires the node's button, if it has one.
    void Awake() override;

    // False when there is no address or the device refused it.
    bool OpenUrl() const;
};

}  // namespace services
