// The sample tables as the game reads them, and the generated pictures they name.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/io/Resources.h"
#include "platform/io/TableText.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The tables lie directly in this folder. SetUp hands both folders to the resource lookup as its
// roots.
const fs::path kTables = fs::path(DRESSCAT_SOURCE_DIR) / "Resources";
const fs::path kGenerated = DRESSCAT_GENERATED_RESOURCES;

// The JSON value a member must hold, as tested by HasKind. Int16 and Int32 differ only in their
// range.
enum class Kind { Int16, Int32, Float, Text, Bool, Group };

// One required member of a record. JSON names are case-sensitive, so dressupID in the wardrobe
// table and dressupId in the room table are different members.
struct Member {
    const char* name;
    Kind kind;
};

const std::vector<Member> kBodyMembers = {
    {"dressupID", Kind::Int16}, {"BigEquipTypeID", Kind::Int32}, {"isShowStore", Kind::Int16},
    {"SmallEquipType", Kind::Int16}, {"isNew", Kind::Int16}, {"isUnlock", Kind::Int16},
    {"productPrice", Kind::Int16}, {"colorR", Kind::Float}, {"colorG", Kind::Float}, {"colorB", Kind::Float},
    {"layerIndex01", Kind::Int16}, {"layerIndex02", Kind::Int16}, {"tag", Kind::Int32}, {"tagValue", Kind::Int32},
    {"colorId", Kind::Int16}};
const std::vector<Member> kRoomMembers = {
    {"dressupId", Kind::Int16}, {"categoryId", Kind::Int32}, {"name", Kind::Text}, {"myScale", Kind::Float},
    {"isShow", Kind::Int16}, {"layerIndex", Kind::Int32}, {"xPos", Kind::Float}, {"yPos", Kind::Float},
    {"ratio", Kind::Int16}, {"FlipDir", Kind::Int32}, {"repeatLimit", Kind::Int16}};
const std::vector<Member> kSuitMembers = {
    {"packageId", Kind::Int32}, {"shopImg", Kind::Int32}, {"dressType", Kind::Int16}, {"price", Kind::Int32},
    {"sort", Kind::Int32}, {"discount", Kind::Int32}, {"discountPrice", Kind::Int32}, {"isNew", Kind::Bool},
    {"isDressup", Kind::Bool}, {"isDiamond", Kind::Bool}, {"group", Kind::Group}, {"isShowIcon", Kind::Bool},
    {"AdvUnlockNum", Kind::Int32}};
const std::vector<Member> kColourMembers = {{"rowId", Kind::Int16}, {"type", Kind::Int16}, {"colorLabel", Kind::Text}};
const std::vector<Member> kTextMembers = {{"Number", Kind::Int32}, {"text", Kind::Text}};

// Every text number the dress-up screens show.
const std::vector<int> kTextNumbers = {100003, 100007, 100008, 100012, 100013, 100017, 100018, 100019, 100021,
                                       100022, 100023, 100024, 100025, 100026, 100032, 100033, 100034, 100035,
                                       100101, 100102, 100103, 100104, 100105, 100106, 100107, 100108, 100109,
                                       100110, 100111, 100112, 100113, 100114};
const char* const kLanguages[] = {"language_English", "language_Chinese", "language_ChineseTraditional"};

// Values of BigEquipTypeID in the wardrobe table. The room table's categoryId is a separate
// numbering that reuses some of them, such as 13 and 14.
enum { kBody = 0, kFace = 1, kFrontHair = 2, kBackground = 3, kSkirt = 5, kBackHair = 6, kFaceDecoration = 7,
       kTop = 8, kTrousers = 9, kCoat = 10, kSocks = 11, kShoes = 12, kBag = 13, kAccessory = 14, kCat = 18 };

// Reads in binary so that line feeds arrive as stored, which the layout checks rely on. A file
// that can't be opened gives an empty string, and the callers notice that by their own checks.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Integers are judged by how the number is written: 3 is one, 3.0 is parsed as a float and fails
// both integer kinds.
bool HasKind(const json& v, Kind kind) {
    switch (kind) {
        // Both ends are included: 32767 passes, 32768 fails here but would pass as Int32.
        case Kind::Int16: return v.is_number_integer() && v.get<long>() >= -32768 && v.get<long>() <= 32767;
        case Kind::Int32: return v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX;
        // A whole number is accepted too, so a colour part may be written 1 or 1.0.
        case Kind::Float: return v.is_number();
        case Kind::Text: return v.is_string();
        case Kind::Bool: return v.is_boolean();
        case Kind::Group:
            // The contains tests must come first, because indexing a const JSON object with a
            // missing key is undefined.
            return v.is_object() && v.contains("itemId") && v["itemId"].is_array() && v.contains("type") && v["type"].is_array();
    }
    return false;
}

// Checks the table-text layout the other tables must keep and returns its records.
std::vector<json> ReadLineTable(const std::string& name, const fs::path& file) {
    const auto text = ReadFile(file);
    std::vector<json> rows;
    EXPECT_FALSE(text.empty()) << name;
    // EXPECT_FALSE lets the function run on, and back() on an empty string is undefined.
    if (text.empty()) return rows;
    EXPECT_EQ(text.substr(0, 2), "[\n") << name << ": first line is not \"[\"";
    EXPECT_NE(text.back(), '\n') << name << ": ends with a line feed";
    EXPECT_EQ(text.substr(text.size() - 2), "\n]") << name << ": last line is not \"]\"";
    const auto lines = engine::TableText::Rows(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line(lines[i]);
        const bool last = i + 1 == lines.size();
        // Rows start on the second line of the file, below the bracket, hence i + 2. Each row but
        // the last ends with the comma that separates it from the next.
        EXPECT_EQ(line.back(), last ? '}' : ',') << name << " line " << i + 2;
        // The comma is cut off first, since an object followed by a comma is not valid JSON. With
        // exceptions switched off, a bad line gives a discarded value, which is not an object.
        auto row = json::parse(last ? line : line.substr(0, line.size() - 1), nullptr, false);
        EXPECT_TRUE(row.is_object()) << name << " line " << i + 2 << " is not one object";
        // Bad rows are reported above and left out, so the returned list holds objects only.
        if (row.is_object()) rows.push_back(std::move(row));
    }
    return rows;
}

// Reads a table that is one JSON array with no rule about its lines. Text that is not an array
// fails the test and gives an empty list.
std::vector<json> ReadArrayTable(const fs::path& file) {
    auto value = json::parse(ReadFile(file), nullptr, false);
    EXPECT_TRUE(value.is_array()) << file;
    return value.is_array() ? value.get<std::vector<json>>() : std::vector<json>{};
}

// Checks each record against the member list; further members in a record are not objected to.
void ExpectMembers(const std::string& table, const std::vector<json>& rows, const std::vector<Member>& members) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const auto& m : members) {
            // Must be an ASSERT, as the next line indexes the record by this name. It leaves this
            // helper at the first missing member, while the calling test goes on to its next
            // table.
            ASSERT_TRUE(rows[i].contains(m.name)) << table << " record " << i + 1 << " lacks " << m.name;
            EXPECT_TRUE(HasKind(rows[i][m.name], m.kind)) << table << " record " << i + 1 << ": " << m.name << " = " << rows[i][m.name];
        }
}

// The tables, read once for all tests.
class ArtCatalogueTest : public testing::Test {
protected:
    // Runs once before the first test of the suite. The lists must be read before the two maps are
    // built from them.
    static void SetUpTestSuite() {
        dressup = new std::vector<json>(ReadLineTable("total_dressup", kTables / "total_dressup.txt"));
        room = new std::vector<json>(ReadLineTable("total_room", kTables / "total_room.txt"));
        colours = new std::vector<json>(ReadLineTable("total_color", kTables / "total_color.txt"));
        suits = new std::vector<json>(ReadArrayTable(kTables / "total_suit.txt"));
        defaultRoom = new std::vector<json>(ReadArrayTable(kTables / "RoomSaveInit.json"));
        wardrobeById = new std::map<int, json>;
        roomById = new std::map<int, json>;
        // emplace keeps the first row of a repeated id, so ids 1, 2, 2 give a map of two beside a
        // list of three. The first test finds duplicates by that difference.
        for (const auto& row : *dressup) wardrobeById->emplace(row["dressupID"].get<int>(), row);
        for (const auto& row : *room) roomById->emplace(row["dressupId"].get<int>(), row);
    }
    static void TearDownTestSuite() {
        for (auto* list : {dressup, room, colours, suits, defaultRoom}) delete list;
        delete wardrobeById;
        delete roomById;
    }
    void SetUp() override { engine::Resources::SetRoots({kTables, kGenerated}); }

    // Static because the suite's set-up and tear-down are static functions; TearDownTestSuite
    // deletes what these point to. The tests share the data and must not change it.
    static inline std::vector<json>* dressup = nullptr;
    static inline std::vector<json>* room = nullptr;
    static inline std::vector<json>* colours = nullptr;
    static inline std::vector<json>* suits = nullptr;
    static inline std::vector<json>* defaultRoom = nullptr;
    static inline std::map<int, json>* wardrobeById = nullptr;
    static inline std::map<int, json>* roomById = nullptr;
};

TEST_F(ArtCatalogueTest, EveryTableRecordHasItsMembers) {
    ExpectMembers("total_dressup", *dressup, kBodyMembers);
    ExpectMembers("total_room", *room, kRoomMembers);
    ExpectMembers("total_suit", *suits, kSuitMembers);
    ExpectMembers("total_color", *colours, kColourMembers);
    ExpectMembers("RoomSaveInit", *defaultRoom, kRoomMembers);
    EXPECT_EQ(wardrobeById->size(), dressup->size()) << "duplicate dressupID";
    EXPECT_EQ(roomById->size(), room->size()) << "duplicate dressupId";
}

TEST_F(ArtCatalogueTest, WardrobeHoldsEverySlotDefaultsAndRewards) {
    EXPECT_GE(dressup->size(), 300u);
    std::map<int, std::set<int>> slotsOfCategory, layersOfCategory;
    for (const auto& row : *dressup) {
        // Sets keep distinct values, so a category whose items agree ends up with exactly one slot
        // and one layer.
        slotsOfCategory[row["BigEquipTypeID"].get<int>()].insert(row["SmallEquipType"].get<int>());
        layersOfCategory[row["BigEquipTypeID"].get<int>()].insert(row["layerIndex01"].get<int>());
    }
    for (int category : {kBody, kFace, kFrontHair, kBackground, kSkirt, kBackHair, kFaceDecoration, kTop, kTrousers,
                         kCoat, kSocks, kShoes, kBag, kAccessory, kCat}) {
        // Has to stop the test: looking up a missing category below would add an empty set, and
        // reading its first element would be undefined.
        ASSERT_TRUE(slotsOfCategory.contains(category)) << "no items of category " << category;
        // One slot per category, or wearing an item would not replace the one before it.
        EXPECT_EQ(slotsOfCategory[category].size(), 1u) << "category " << category;
        EXPECT_EQ(layersOfCategory[category].size(), 1u) << "category " << category;
    }
    // Stands for the whole category only because the loop above expects a single layer in each.
    // The checks that follow compare order, not exact numbers.
    auto layer = [&](int category) { return *layersOfCategory[category].begin(); };
    EXPECT_LT(layer(kBackHair), layer(kBody));
    EXPECT_LT(layer(kBody), layer(kFace));
    EXPECT_LT(layer(kFace), layer(kFrontHair));
    EXPECT_LT(layer(kSocks), layer(kShoes));
    EXPECT_LT(layer(kTop), layer(kCoat));
    EXPECT_EQ(*slotsOfCategory[kSkirt].begin(), *slotsOfCategory[kTrousers].begin()) << "skirt and trousers exclude each other";

    const struct {
        int id, category;
    } defaults[] = {{990, kBackHair}, {899, kFrontHair}, {991, kCoat}};
    for (const auto& d : defaults) {
        ASSERT_TRUE(wardrobeById->contains(d.id)) << d.id;
        EXPECT_EQ(wardrobeById->at(d.id)["BigEquipTypeID"], d.category) << d.id;
    }
    // Both ends belong to the range, so these are 18 items, and each must be kept out of the
    // store.
    for (int id = 2213; id <= 2230; ++id) {
        ASSERT_TRUE(wardrobeById->contains(id)) << "rating reward " << id;
        EXPECT_EQ(wardrobeById->at(id)["isShowStore"], 0) << id;
    }
    for (int id = 1; id <= 50; ++id) {
        ASSERT_TRUE(wardrobeById->contains(id)) << "cat " << id;
        EXPECT_EQ(wardrobeById->at(id)["BigEquipTypeID"], kCat) << id;
    }
    std::set<int> unlockKinds;
    for (const auto& row : *dressup) unlockKinds.insert(row["isUnlock"].get<int>());
    // Equality works both ways: each of the three values must occur in the table, and no other
    // may.
    EXPECT_EQ(unlockKinds, (std::set<int>{0, 1, 2}));
}

// dressType decides where a suit's members are looked up: 1 means the room table, 0 the wardrobe.
// An id found only in the other table fails.
TEST_F(ArtCatalogueTest, SuitsGroupItemsThatExist) {
    EXPECT_GE(suits->size(), 24u);
    std::set<int> dressTypes, videoCounts;
    int hiddenMembers = 0;
    for (const auto& suit : *suits) {
        const int type = suit["dressType"].get<int>();
        dressTypes.insert(type);
        videoCounts.insert(suit["AdvUnlockNum"].get<int>());
        const auto& members = suit["group"]["itemId"];
        EXPECT_GE(members.size(), 4u) << "suit " << suit["packageId"];
        for (const auto& id : members) {
            const auto& catalogue = type == 1 ? *roomById : *wardrobeById;
            ASSERT_TRUE(catalogue.contains(id.get<int>())) << "suit " << suit["packageId"] << " member " << id;
            const auto& item = catalogue.at(id.get<int>());
            // The two tables name their visibility member differently. The comparison adds one for
            // each hidden item.
            hiddenMembers += item[type == 1 ? "isShow" : "isShowStore"] == 0;
            if (type == 0) {
                EXPECT_EQ(item["isUnlock"], 1) << "suit member " << id << " must be free once owned";
            }
        }
    }
    // Also rules out a third type, which the choice above would have looked up in the wardrobe.
    EXPECT_EQ(dressTypes, (std::set<int>{0, 1}));
    EXPECT_TRUE(videoCounts.contains(0) && videoCounts.contains(5));
    // A total over the whole table: one hidden member in one suit is enough.
    EXPECT_GT(hiddenMembers, 0);
}

TEST_F(ArtCatalogueTest, PaletteEndsWithTheDefaultSwatch) {
    EXPECT_GE(colours->size(), 20u);
    std::map<int, json> byId;
    int lastSwatch = -1;
    for (const auto& c : *colours) {
        byId.emplace(c["rowId"].get<int>(), c);
        // The whole label must match, so FF8800 passes while #FF8800 or a five-digit label fails.
        EXPECT_TRUE(std::regex_match(c["colorLabel"].get<std::string>(), std::regex("[0-9A-Fa-f]{6}"))) << c;
        // Follows the order of the file and not the ids: the last row of type 0 wins, even after
        // one with a higher rowId.
        if (c["type"] == 0) lastSwatch = c["rowId"].get<int>();
    }
    EXPECT_EQ(byId.size(), colours->size()) << "duplicate rowId";
    ASSERT_TRUE(byId.contains(18) && byId.contains(19));
    // Resetting the doll presses the last swatch: it must be the untinted default.
    EXPECT_EQ(lastSwatch, 18);
}

TEST_F(ArtCatalogueTest, RoomHasEveryCategoryAndAFurnishedDefault) {
    EXPECT_GE(room->size(), 150u);
    std::map<int, std::set<int>> limits;
    // Collects the distinct limits of each category; two items with limits 1 and 3 would leave two
    // entries and fail below.
    for (const auto& row : *room) limits[row["categoryId"].get<int>()].insert(row["repeatLimit"].get<int>());
    for (int category = 13; category <= 20; ++category) {
        ASSERT_TRUE(limits.contains(category)) << category;
        EXPECT_EQ(limits[category].size(), 1u) << "one repeat limit per category " << category;
        EXPECT_GE(*limits[category].begin(), 1) << category;
    }
    // Categories 13 and 14 allow a single item at a time, while 15 must allow several.
    EXPECT_EQ(*limits[13].begin(), 1);
    EXPECT_EQ(*limits[14].begin(), 1);
    EXPECT_GT(*limits[15].begin(), 1);

    std::set<int> placedCategories;
    for (const auto& placed : *defaultRoom) {
        const int id = placed["dressupId"].get<int>();
        ASSERT_TRUE(roomById->contains(id)) << "default room item " << id;
        // The category is stored in both files, so a change in the room table has to be repeated
        // in the default room.
        EXPECT_EQ(placed["categoryId"], roomById->at(id)["categoryId"]) << id;
        // Positions count from the middle in both directions, so x may run from -5.4 to 5.4 and y
        // from -9.6 to 9.6.
        EXPECT_LE(std::abs(placed["xPos"].get<double>()), 5.4) << id;
        EXPECT_LE(std::abs(placed["yPos"].get<double>()), 9.6) << id;
        placedCategories.insert(placed["categoryId"].get<int>());
    }
    // Categories 17, 19 and 20 are not asked for, so the default room may go without them.
    for (int category : {13, 14, 15, 16, 18}) EXPECT_TRUE(placedCategories.contains(category)) << category;
}

TEST_F(ArtCatalogueTest, EveryLanguageHasEveryText) {
    std::map<std::string, std::map<int, std::string>> texts;
    for (const char* language : kLanguages) {
        const auto rows = ReadLineTable(language, kTables / (std::string(language) + ".txt"));
        ExpectMembers(language, rows, kTextMembers);
        for (const auto& row : rows)
            EXPECT_TRUE(texts[language].emplace(row["Number"].get<int>(), row["text"].get<std::string>()).second)
                << language << " repeats " << row["Number"];
    }
    // Matches a single digit in braces: {0} counts as a placeholder, {10} does not.
    const std::regex placeholder("\\{\\d\\}");
    for (int number : kTextNumbers) {
        std::set<std::string> reference;
        for (const char* language : kLanguages) {
            ASSERT_TRUE(texts[language].contains(number)) << language << " lacks " << number;
            const auto& text = texts[language][number];
            EXPECT_FALSE(text.empty()) << language << " " << number;
            // A set ignores order and repetition, so a translation may turn "{0} of {1}" into
            // "{1}: {0}" but may not drop or add one.
            std::set<std::string> found;
            for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) found.insert(it->str());
            // Comparing pointers works because both come from the same array. English has to stay
            // first in kLanguages, or the others would be compared with an empty reference.
            if (language == kLanguages[0]) reference = found;
            EXPECT_EQ(found, reference) << language << " " << number << " has other placeholders than English";
        }
    }
}

// Every picture the tables and screens ask for, by resource path.
std::vector<std::string> NamedPictures(const std::vector<json>& dressup, const std::vector<json>& room,
                                       const std::vector<json>& suits) {
    std::vector<std::string> names;
    for (const auto& row : dressup) {
        const auto id = std::to_string(row["dressupID"].get<int>());
        const int category = row["BigEquipTypeID"].get<int>();
        const std::string base = "SoureImage/store_dressup_thumb/" + id;
        names.push_back(base + "img");
        // A cat's second picture lies in the skin folder: id 7 gives UI/Source/skin/7, where
        // another item with that id gives SoureImage/store_dressup_thumb/7thumb.
        names.push_back(category == kCat ? "UI/Source/skin/" + id : base + "thumb");
        // Only coats and the two kinds of hair need these two extra layers.
        if (category == kCoat || category == kFrontHair || category == kBackHair) {
            names.push_back(base + "line");
            names.push_back(base + "white");
        }
    }
    for (const auto& row : room) {
        const auto base = "SoureImage/store_room_thumb/" + std::to_string(row["dressupId"].get<int>());
        names.push_back(base + "img");
        names.push_back(base + "thumb");
    }
    for (const auto& suit : suits) names.push_back("SoureImage/tao/" + std::to_string(suit["packageId"].get<int>()) + "img");
    // Overlaps with the cats named above. A repeated name does no harm, except that a missing
    // picture is then counted twice.
    for (int level = 1; level <= 50; ++level) names.push_back("UI/Source/skin/" + std::to_string(level));
    for (const char* lang : {"Cn", "En"})
        for (const char* sprite : {"猫屋", "logo", "start按钮 拷贝 4", "room按钮 拷贝", "shop按钮 拷贝 3", "恭喜获得 拷贝"})
            names.push_back(std::string("MultiLeaguageUI/") + lang + "/" + sprite);
    for (const char* ui : {"panel", "button", "loading_bar_bg", "loading_bar", "toggle_on", "toggle_off", "back", "coin",
                           "diamond", "2021"})
        names.push_back(std::string("UI/Static/") + ui);
    for (int n = 0; n < 8; ++n) names.push_back("UI/Static/splash_" + std::to_string(n));
    names.push_back("StaticImage/Gold");
    names.push_back("StaticImage/Diamond");
    return names;
}

TEST_F(ArtCatalogueTest, EveryNamedPictureIsGenerated) {
    std::vector<std::string> missing;
    // Gathers the missing names before failing, so one message gives their number. A picture
    // counts as present in either format.
    for (const auto& name : NamedPictures(*dressup, *room, *suits))
        if (!engine::Resources::FindFile(name, {".svg", ".png"})) missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << (missing.empty() ? "" : missing.front());
}

// What the picture tests need to know of an SVG file. The starting values stand for a missing root
// element, and a size of 0 also for one that is not a plain number.
struct SvgFacts {
    double width = 0, height = 0;
    bool viewBox = false;
    std::set<std::string> tags, ids, references;
};

// The value of attribute `name` inside `element`, or empty.
std::string Attribute(const std::string& element, const std::string& name) {
    // The leading space keeps width from matching inside stroke-width.
    const auto at = element.find(" " + name + "=\"");
    if (at == std::string::npos) return "";
    // The 3 covers the space, the equals sign and the opening quote: for width the value starts 8
    // characters after the match.
    const auto start = at + name.size() + 3;
    return element.substr(start, element.find('"', start) - start);
}

// Every text found between `open` and `close`.
std::set<std::string> Between(const std::string& text, const std::string& open, char close) {
    std::set<std::string> out;
    for (auto at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const auto start = at + open.size();
        out.insert(text.substr(start, text.find(close, start) - start));
    }
    return out;
}

// Works by text search and not with an XML parser, so the root's attributes must use double quotes
// to be found.
SvgFacts ReadSvg(const std::string& text) {
    SvgFacts facts;
    const auto open = text.find("<svg");
    if (open == std::string::npos) return facts;
    const auto element = text.substr(open, text.find('>', open) - open);
    // Accepts digits and points only: "160" gives 160, while "160px", "100%" and an absent
    // attribute give 0 and so fail the size checks.
    const auto number = [](const std::string& v) { return v.empty() || v.find_first_not_of("0123456789.") != std::string::npos ? 0.0 : std::stod(v); };
    facts.width = number(Attribute(element, "width"));
    facts.height = number(Attribute(element, "height"));
    // rfind from position 0 is a test for a prefix: "0 0 160 160" passes, a box with another
    // origin does not.
    facts.viewBox = Attribute(element, "viewBox").rfind("0 0 ", 0) == 0;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        // Closing tags, comments and the XML declaration have no letter right after the bracket,
        // so they add nothing.
        if (end > at + 1) facts.tags.insert(text.substr(at + 1, end - at - 1));
    }
    facts.ids = Between(text, " id=\"", '"');
    // A fill of url(#a) gives a, which the test then looks for among the ids of the same file.
    facts.references = Between(text, "url(#", ')');
    return facts;
}

// What our rasteriser draws: anything else would be dropped or drawn wrong.
TEST_F(ArtCatalogueTest, GeneratedPicturesUseOnlyWhatTheLoaderDraws) {
    // SVG names are case-sensitive, so lineargradient would not be accepted for linearGradient.
    const std::set<std::string> allowed = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "polygon",
                                           "polyline", "line", "linearGradient", "radialGradient", "stop"};
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kGenerated)) {
        if (entry.path().extension() != ".svg") continue;
        ++files;
        const auto text = ReadFile(entry.path());
        const auto facts = ReadSvg(text);
        const auto name = entry.path().lexically_relative(kGenerated).string();
        EXPECT_GT(facts.width, 0) << name;
        EXPECT_GT(facts.height, 0) << name;
        EXPECT_TRUE(facts.viewBox) << name;
        for (const auto& t : facts.tags) EXPECT_TRUE(allowed.contains(t)) << name << " uses <" << t << ">";
        for (const auto& r : facts.references) EXPECT_TRUE(facts.ids.contains(r)) << name << " refers to missing #" << r;
        // Searches the whole file, so xlink:href is caught as well, and so is the word in a
        // comment or an id.
        EXPECT_EQ(text.find("href"), std::string::npos) << name;
        EXPECT_EQ(text.find("style="), std::string::npos) << name;
        // Stops after the first bad file, since a mistake in the generator would otherwise repeat
        // its failures for each picture.
        if (HasFailure()) return;
    }
    // Without this, a folder holding no SVG files would pass.
    EXPECT_GT(files, 0);
}

TEST_F(ArtCatalogueTest, DollPicturesShareOneCanvasAndThumbnailsOneSize) {
    for (const auto& row : *dressup) {
        const int category = row["BigEquipTypeID"].get<int>();
        const auto base = kGenerated / "SoureImage/store_dressup_thumb" / std::to_string(row["dressupID"].get<int>());
        // Cats are included, although their second picture is asked for in the skin folder, so
        // each needs a thumbnail here too. A missing file reads as empty text, gives size 0 and
        // fails.
        const auto thumb = ReadSvg(ReadFile(base.string() + "thumb.svg"));
        EXPECT_EQ(thumb.width, 160) << base;
        EXPECT_EQ(thumb.height, 160) << base;
        // Cats and backgrounds are free to use another canvas than the doll's layers.
        if (category == kCat || category == kBackground) continue;
        for (const char* layer : {"img", "line", "white"}) {
            const auto file = base.string() + layer + ".svg";
            // Most categories have no line or white layer. EveryNamedPictureIsGenerated finds the
            // ones that are required but absent.
            if (!fs::exists(file)) continue;
            const auto picture = ReadSvg(ReadFile(file));
            EXPECT_EQ(picture.width, 600) << file;
            EXPECT_EQ(picture.height, 1000) << file;
        }
        if (HasFailure()) return;
    }
}

}  // namespace
