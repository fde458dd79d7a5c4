#pragma once

#include <cstdint>
#include <string>

namespace dressup {

// One placed text label of the text sticker.
struct FontJsonObejct {
    std::int16_t FontType = 0;
    std::string iconName;
    std::string fontName;
    float xPos = 0;
    float yPos = 0;
    float zRot = 0;
    std::string saveText;
};

}  // namespace dressup
