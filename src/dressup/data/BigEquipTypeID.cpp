/*
 * Turns a wardrobe category into the text of its enumerator through a switch whose results are
 * string literals, so the returned view stays valid for the whole run.
 */
#include "dressup/data/BigEquipTypeID.h"

namespace dressup {

std::string_view EnumName(BigEquipTypeID type) {
    switch (type) {
        case BigEquipTypeID::身体: return "身体";
        case BigEquipTypeID::五官: return "五官";
        case BigEquipTypeID::刘海: return "刘海";
        case BigEquipTypeID::背景: return "背景";
        case BigEquipTypeID::半身裙: return "半身裙";
        case BigEquipTypeID::后头发: return "后头发";
        case BigEquipTypeID::脸上装饰: return "脸上装饰";
        case BigEquipTypeID::上衣: return "上衣";
        case BigEquipTypeID::裤子: return "裤子";
        case BigEquipTypeID::外套: return "外套";
        case BigEquipTypeID::袜子: return "袜子";
        case BigEquipTypeID::鞋子: return "鞋子";
        case BigEquipTypeID::包包: return "包包";
        case BigEquipTypeID::装扮: return "装扮";
        case BigEquipTypeID::Cat: return "Cat";
        case BigEquipTypeID::None: return "None";
        case BigEquipTypeID::字体: return "字体";
    }
    // Reached only by a value without an enumerator, such as 4 cast to the type; the name is then
    // empty.
    return "";
}

}  // namespace dressup
