/*
 * Defines small records and lists their members for ENGINE_JSON_RECORD, so the mapper tests can
 * read and write them by name.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/JsonRecord.h"

// Records shaped like the game's catalogue rows, for the mapper tests.
namespace jsontest {

enum class Category : std::int16_t { None = -1, Hair = 3, Shoes = 12 };

struct Group {
    std::vector<std::int32_t> itemId;
    std::vector<std::int16_t> type;
};
ENGINE_JSON_RECORD(Group, itemId, type)

struct Item {
    virtual ~Item() = default;
    // The 16-bit width matters: a test expects 70000 to be refused as out of range.
    std::int16_t id = 0;
    Category category = Category::None;
    std::string name = "unnamed";
    float colorR = 1;
    bool isNew = false;
    Group group;
    std::int32_t tag = 7;
};
ENGINE_JSON_RECORD(Item, id, category, name, colorR, isNew, group, tag)

struct Cell {
    float x = 0;
};
ENGINE_JSON_RECORD(Cell, x)

}  // namespace jsontest
