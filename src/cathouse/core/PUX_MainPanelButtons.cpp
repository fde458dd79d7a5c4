#include "cathouse/core/PUX_MainPanelButtons.h"

#include <array>

namespace PUX_Cat {

std::span<const PUX_MainPanelButtons::Entry> PUX_MainPanelButtons::Entries() {
    static constexpr std::array<Entry, 10> entries = {{
        {"UI/DownButtonList/StoreButton", 2006, PUX_PanelType::Store},
        {"UI/DownButtonList/SkinButton", 6031, PUX_PanelType::Skin},
        {"UI/DownButtonList/GameButton", 6033, PUX_PanelType::Exit},
        {"UI/Menu/TimeItemButton", 2030, PUX_PanelType::TimeProp},
        {"UI/Menu/TaskButton", 2039, PUX_PanelType::Task},
        {"UI/Menu/SetButton", 1005, PUX_PanelType::Set},
        {"UI/RightButtonList/Turn", 2020, PUX_PanelType::Turn},
        {"UI/RightButtonList/Signin", 2035, PUX_PanelType::Signin},
        {"UI/RightButtonList/SpeedDouble", 2010, PUX_PanelType::SpeedDouble},
        {"UI/RightButtonList/GetFreeCoin", 2063, PUX_PanelType::FreeCoin},
    }};
    return entries;
}

}  // namespace PUX_Cat
