/*
 * Turns the game's tables and the generator's parameter files into one ArtTables value. Load reads
 * eight files first, then hands the parsed JSON to LoadCatalogue for the game's rows and to
 * LoadParams for the drawing choices. Reading problems come back as an empty optional with a
 * message on stderr, while a missing or mistyped member throws a JSON exception that Load catches.
 * ColourNamed works on the finished tables.
 */
#include "ArtTables.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace artgen {
namespace {

using nlohmann::json;

// Binary mode keeps the bytes as they are, so a carriage return before a newline stays in the text
// and later steps have to cope with it.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "artgen: cannot read " << path << "\n";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The table text format: the lines between the first and the last hold one object each.
std::optional<std::vector<json>> ReadLineTable(const std::filesystem::path& path) {
    const auto text = ReadFile(path);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splitting always yields at least one entry, because the text after the last newline is
    // pushed even when it is empty. A file ending in a newline therefore has an empty last line.
    while (true) {
        const auto end = text->find('\n', start);
        lines.push_back(text->substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::vector<json> rows;
    // Skips the first and last lines. Four lines "[", row, row, "]" give rows at indexes 1 and 2,
    // and a file of one or two lines gives no rows. A newline after the closing bracket would turn
    // that bracket into a row and fail the read. Writing i + 1 < size avoids subtracting from an
    // unsigned size.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const auto& line = lines[i];
        const auto close = line.rfind('}');
        // Cutting after the last brace drops the comma between rows and any carriage return. A
        // line without a brace becomes empty text, which parses to a discarded value and is
        // rejected just below.
        auto row = json::parse(line.substr(0, close == std::string::npos ? 0 : close + 1), nullptr, false);
        if (!row.is_object()) {
            std::cerr << "artgen: " << path << " line " << i + 1 << " is not an object\n";
            return std::nullopt;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<json> ReadJson(const std::filesystem::path& path) {
    const auto text = ReadFile(path);
    if (!text) return std::nullopt;
    // With exceptions switched off, a syntax error gives a discarded value, so it can be reported
    // here with the file's path.
    auto value = json::parse(*text, nullptr, false);
    if (value.is_discarded()) {
        std::cerr << "artgen: " << path << " is not valid JSON\n";
        return std::nullopt;
    }
    return value;
}

// A missing key gives an empty list, so users of these lists must handle empty ones. An element
// that is not a string throws and ends the load.
std::vector<std::string> Strings(const json& j, const char* key) {
    std::vector<std::string> out;
    if (!j.contains(key)) return out;
    for (const auto& s : j.at(key)) out.push_back(s.get<std::string>());
    return out;
}

// Absent members become empty strings, so a look may name only some of its parts.
Look LookFrom(const json& j) {
    return {j.value("style", ""), j.value("colour", ""), j.value("colour2", ""), j.value("pattern", "")};
}

// Members read with at() are required and throw when absent; those read with value() fall back to
// the given default. Lists keep the order of their rows, duplicates included.
void LoadCatalogue(ArtTables& t, const std::vector<json>& dressup, const std::vector<json>& room, const json& suits,
                   const std::vector<json>& colours) {
    for (const auto& row : dressup)
        t.wardrobe.push_back({row.at("dressupID").get<int>(), row.at("BigEquipTypeID").get<int>(),
                              row.at("layerIndex01").get<int>(), row.value("colorId", 0)});
    for (const auto& row : colours)
        if (const auto c = Colour::Parse(row.at("colorLabel").get<std::string>()))
            t.tintPalette[row.at("rowId").get<int>()] = *c;
    for (const auto& row : room)
        t.room.push_back({row.at("dressupId").get<int>(), row.at("categoryId").get<int>(), row.value("name", "")});
    for (const auto& row : suits)
        t.suits.push_back({row.at("packageId").get<int>(), row.at("dressType").get<int>(),
                           row.at("group").at("itemId").get<std::vector<int>>()});
}

// JSON object keys are strings, so category and item ids pass through stoi to become the integer
// keys of the maps.
void LoadParams(ArtTables& t, const json& palette, const json& wardrobe, const json& room, const json& cats) {
    for (const auto& [name, hex] : palette.at("colours").items())
        t.colours[name] = Colour::Hex(hex.get<std::string>());
    t.skins = Strings(palette, "skins");
    t.cards = Strings(palette, "cards");

    for (const auto& [category, looks] : wardrobe.at("categories").items())
        t.categoryLooks[std::stoi(category)] = {Strings(looks, "styles"), Strings(looks, "colours"),
                                                Strings(looks, "patterns")};
    for (const auto& [id, look] : wardrobe.at("items").items()) t.itemLooks[std::stoi(id)] = LookFrom(look);
    for (const auto& [id, look] : wardrobe.at("suits").items()) t.suitThemes[std::stoi(id)] = LookFrom(look);

    for (const auto& [category, kinds] : room.at("kinds").items())
        for (const auto& k : kinds)
            t.roomKinds[std::stoi(category)].push_back({k.at("word").get<std::string>(), k.at("kind").get<std::string>(),
                                                        k.at("size").at(0).get<double>(), k.at("size").at(1).get<double>()});
    for (const auto& [word, colour] : room.at("colourWords").items()) t.roomColourWords[word] = colour.get<std::string>();
    for (const auto& [word, pattern] : room.at("patternWords").items()) t.roomPatternWords[word] = pattern.get<std::string>();

    for (const auto& fur : cats.at("furs"))
        t.catFurs.push_back({fur.at("base").get<std::string>(), fur.at("patch").get<std::string>(),
                             fur.at("belly").get<std::string>(), fur.at("marking").get<std::string>()});
    t.catCollars = Strings(cats, "collars");
    for (const auto& [name, level] : cats.at("tiers").items()) t.catTiers[name] = level.get<int>();
}

}  // namespace

std::optional<ArtTables> ArtTables::Load(const std::filesystem::path& tables, const std::filesystem::path& params) {
    const auto dressup = ReadLineTable(tables / "total_dressup.txt");
    const auto room = ReadLineTable(tables / "total_room.txt");
    const auto suits = ReadJson(tables / "total_suit.txt");
    const auto colours = ReadLineTable(tables / "total_color.txt");
    const auto palette = ReadJson(params / "palette.json");
    const auto wardrobe = ReadJson(params / "wardrobe.json");
    const auto roomParams = ReadJson(params / "room.json");
    const auto cats = ReadJson(params / "cats.json");
    // The check comes after all eight reads, so one run reports a problem in each bad file instead
    // of stopping at the first.
    if (!dressup || !room || !suits || !colours || !palette || !wardrobe || !roomParams || !cats) return std::nullopt;
    try {
        ArtTables t;
        LoadCatalogue(t, *dressup, *room, *suits, *colours);
        LoadParams(t, *palette, *wardrobe, *roomParams, *cats);
        return t;
    } catch (const json::exception& e) {
        std::cerr << "artgen: table member missing or of the wrong type: " << e.what() << "\n";
        return std::nullopt;
    }
}

// The palette name is tried first, then the text as hex, then the grey. If "pink" is not in the
// palette, its four letters are no hex colour and the result is 200, 196, 210.
Colour ArtTables::ColourNamed(const std::string& name) const {
    if (const auto it = colours.find(name); it != colours.end()) return it->second;
    return Colour::Parse(name).value_or(Colour{200, 196, 210});
}

}  // namespace artgen
