#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Colour.h"

namespace artgen {

struct WardrobeItem {
    int id = 0;
    int category = 0;  // BigEquipTypeID
    int layer = 0;     // layerIndex01: drawing order on the doll
    int colorId = 0;   // palette id the game tints the item with
};

struct RoomItem {
    int id = 0;
    int category = 0;  // RoomEquipTypeID
    std::string name;
};

struct Suit {
    int id = 0;
    int dressType = 0;  // 0 wardrobe items, 1 room items
    std::vector<int> members;
};

// How one wardrobe item looks: a drawing style of its category, colours and a print.
struct Look {
    std::string style;
    std::string colour;
    std::string colour2;
    std::string pattern;
};

// The choices of one wardrobe category; an item takes them by its id.
struct CategoryLooks {
    std::vector<std::string> styles, colours, patterns;
};

// A room item drawing chosen by a word of the item's name.
struct RoomKind {
    std::string word;
    std::string kind;
    double width = 0, height = 0;
};

struct CatFur {
    std::string base, patch, belly, marking;  // marking: plain, tabby, patches, points
};

// The game's tables that name pictures, and the generator's own parameter tables.
struct ArtTables {
    std::vector<WardrobeItem> wardrobe;
    std::vector<RoomItem> room;
    std::vector<Suit> suits;

    std::map<int, Colour> tintPalette;  // the game's palette ("total_color") by row id
    std::map<std::string, Colour> colours;  // palette by name
    std::vector<std::string> skins, cards;
    std::map<int, CategoryLooks> categoryLooks;
    std::map<int, Look> itemLooks;   // hand-picked looks by item id
    std::map<int, Look> suitThemes;  // colours and print shared by a suit's members
    std::map<int, std::vector<RoomKind>> roomKinds;  // by room category, tried in order
    std::map<std::string, std::string> roomColourWords;
    std::map<std::string, std::string> roomPatternWords;
    std::vector<CatFur> catFurs;
    std::vector<std::string> catCollars;
    std::map<std::string, int> catTiers;  // ornament -> first level that wears it

    // Reads total_dressup, total_room, total_suit and total_color from `tables` and the parameter tables from
    // `params`. Prints what is wrong and returns null on a missing or broken table.
    static std::optional<ArtTables> Load(const std::filesystem::path& tables, const std::filesystem::path& params);

    Colour ColourNamed(const std::string& name) const;  // palette name or hex; grey when unknown
};

}  // namespace artgen
