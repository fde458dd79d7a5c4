#pragma once

#include <functional>
#include <span>

#include "cathouse/core/PUX_PanelType.h"

namespace PUX_Cat {

// The main panel's buttons: where each sits, its label and the panel it opens (Exit: it leaves
// for the dress-up game).
class PUX_MainPanelButtons {
public:
    struct Entry {
        const char* path;
        int textNumber;
        PUX_PanelType opens;
    };
    static std::span<const Entry> Entries();
};

}  // namespace PUX_Cat
