#pragma once

#include <optional>
#include <span>

#include "cathouse/core/PUX_PanelType.h"
#include "services/EventTypeId.h"

namespace PUX_Cat {

// The main panel's navigation buttons: where each sits, its label, the panel it opens (Exit: it
// leaves for the dress-up game) and what it reports before opening.
class PUX_MainPanelButtons {
public:
    struct Entry {
        const char* path;
        int textNumber;
        PUX_PanelType opens;
        std::optional<services::EventTypeId> report;
    };
    static std::span<const Entry> Entries();
};

}  // namespace PUX_Cat
