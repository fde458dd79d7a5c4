#pragma once

#include <string>

namespace testsupport {

// The ways a file gets damaged: a crash or a full disk cuts it, a bad sector or a wrong tool fills
// it with garbage, a hand edit or another program gives it wrong types, huge numbers or endless
// nesting, or leaves it empty.
enum class Damage { Truncated, Garbage, WrongTypes, HugeNumbers, DeepNesting, Empty };

inline constexpr Damage kDamages[] = {Damage::Truncated,   Damage::Garbage,     Damage::WrongTypes,
                                      Damage::HugeNumbers, Damage::DeepNesting, Damage::Empty};

inline const char* DamageName(Damage damage) {
    static const char* names[] = {"Truncated", "Garbage", "WrongTypes", "HugeNumbers", "DeepNesting", "Empty"};
    return names[static_cast<int>(damage)];
}

inline std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// `valid` damaged. A table text (one record per line between brackets) keeps its shape, so the
// damage lands in its rows; any other text is damaged whole.
inline std::string Damaged(Damage damage, const std::string& valid, bool table) {
    const std::string deep = Repeat("[", 100000) + Repeat("]", 100000);
    switch (damage) {
        case Damage::Truncated: return valid.substr(0, valid.size() / 2);
        case Damage::Garbage: return Repeat(std::string("\x00\xff{[\"\xc3(\x1b\n,\x7f", 11), 300);
        case Damage::Empty: return "";
        case Damage::WrongTypes:
            return table ? "[\n[1,2],\n\"text\",\n{\"dressupID\":\"1203\",\"Number\":[1],\"level\":{}}\n]"
                         : R"({"dressupID":1203,"items":[1,"two",null]})";
        case Damage::HugeNumbers: {
            const std::string row = R"({"dressupID":1e400,"dressupId":123456789012345678901234567890,"rowId":-1e400,)"
                                    R"("Number":99999999999999999999,"packageId":1e300,"level":1e99,"ballLv":-1e99,)"
                                    R"("id":1e300,"scienceLv":1e300,"day":1e300,"Id":1e300})";
            return table ? "[\n" + row + "\n]" : "[" + row + "]";
        }
        case Damage::DeepNesting: return table ? "[\n" + deep + "\n]" : deep;
    }
    return valid;
}

}  // namespace testsupport
