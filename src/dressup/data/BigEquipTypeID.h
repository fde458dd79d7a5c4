#pragma once

#include <cstdint>
#include <string_view>

namespace dressup {

// Wardrobe category of an item; selects its grid page. Value 4 is unused.
enum class BigEquipTypeID : std::int32_t {
    身体 = 0,      // body
    五官 = 1,      // facial features
    刘海 = 2,      // front hair
    背景 = 3,      // background
    半身裙 = 5,    // skirt
    后头发 = 6,    // back hair
    脸上装饰 = 7,  // face decoration
    上衣 = 8,      // top
    裤子 = 9,      // trousers
    外套 = 10,     // coat
    袜子 = 11,     // socks
    鞋子 = 12,     // shoes
    包包 = 13,     // bag
    装扮 = 14,     // accessory
    Cat = 18,      // a cat won in the cat house
    None = -1,
    字体 = -2,     // font of the text sticker
};

// The enumerator's own name ("上衣"), used in analytics event names.
std::string_view EnumName(BigEquipTypeID type);

}  // namespace dressup
