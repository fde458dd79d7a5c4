/*
 * Holds the fixed table behind the main panel's navigation buttons. PUX_MainPanelCtr::Awake walks
 * it once and connects a click to the node at each path, so a new button needs a row here and a
 * node with the same path in the panel template.
 */
#include "cathouse/core/PUX_MainPanelButtons.h"

#include <array>

namespace PUX_Cat {

std::span<const PUX_MainPanelButtons::Entry> PUX_MainPanelButtons::Entries() {
    using services::EventTypeId;
    // The array is static, so the returned span stays valid after the call. Its length has to
    // equal the number of rows, since a spare element would carry a null path into Wire.
    static const std::array<Entry, 11> entries = {{
        {"UI/Menu/BG/Image/TaskButton", 2039, PUX_PanelType::Task, EventTypeId::taskOpen},
        {"UI/Menu/BG/Image/SetButton", 1005, PUX_PanelType::Set, EventTypeId::setOpen},
        {"UI/Menu/BG/Image/TimeItemButton", 2030, PUX_PanelType::TimeProp, EventTypeId::timeItemOpen},
        {"UI/DownButtonList/StoreButton", 2006, PUX_PanelType::Store, EventTypeId::storeOpen},
        {"UI/DownButtonList/SkinButton", 6031, PUX_PanelType::Skin, EventTypeId::skinOpen},
        {"UI/DownButtonList/MakeSpeed", 2010, PUX_PanelType::SpeedDouble, EventTypeId::accelerateOpen},
        {"UI/RightButtonList/Signin", 2035, PUX_PanelType::Signin, EventTypeId::signOpen},
        {"UI/RightButtonList/Turn", 2020, PUX_PanelType::Turn, EventTypeId::turnOpen},
        {"UI/RightButtonList/GetFreeCoin", 2063, PUX_PanelType::FreeCoin, EventTypeId::freeCoinOpen},
        {"UI/GM", 2061, PUX_PanelType::GM, std::nullopt},
        {"UI/DownButtonList/GameButton", 6033, PUX_PanelType::Exit, std::nullopt},
    }};
    return entries;
}

}  // namespace PUX_Cat
