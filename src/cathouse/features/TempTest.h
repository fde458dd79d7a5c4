#pragma once

#include "platform/core/Component.h"

namespace PUX_Cat {

// Keyboard shortcuts for testing on a desktop, read every frame: A a level up, B a board record
// no cat has (level 123 in cell 11), E 50 s more doubled speed, F the music "bg", G music off,
// H music on. Only in a game started with --test-panel.
class TempTest : public engine::Component {
public:
    void Update() override;
};

}  // namespace PUX_Cat
