#pragma once

#include <cstdint>

#include "platform/io/JsonRecord.h"

namespace PUX_Cat {

// One step of "Table/KEB_guide": the dialog's text number and where the dialog sits, in
// reference-resolution units from the screen's centre.
struct GuideForm {
    std::int32_t step = 0;
    std::int32_t desc = 0;
    std::int32_t posx = 0;
    std::int32_t posy = 0;
};
ENGINE_JSON_RECORD(GuideForm, step, desc, posx, posy)

}  // namespace PUX_Cat
