/*
 * Checks the cat house's tables straight from the source folder, without an app. A table's text is
 * read whole, parsed into typed rows by the game's own reader, and then compared across tables.
 * Text numbers are the keys that tie the cat, privilege, task and prize tables to the three
 * language tables, so a number used anywhere must exist in each language. The price and unit
 * tables are checked for steady growth and gapless numbering.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "cathouse/core/PUX_TableReader.h"
#include "cathouse/core/TableRecords.h"

namespace cathousetest {
namespace {

using PUX_Cat::PUX_TableReader;

// A file that can't be opened gives an empty text, not an error.
std::string ReadTable(const std::string& name) {
    std::ifstream in(std::filesystem::path(DRESSCAT_SOURCE_DIR) / "Resources" / "Table" / (name + ".txt"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class T>
std::vector<T> Records(const std::string& name) {
    std::vector<T> out;
    // Read returns how many rows it skipped; expecting 0 makes a malformed row fail here instead
    // of quietly going missing. The check is an EXPECT because an ASSERT can't be used in a
    // function that returns a value.
    const int skipped = PUX_TableReader::Read<T>(ReadTable(name), name, [&](T&& r) { out.push_back(r); });
    EXPECT_EQ(skipped, 0) << name;
    return out;
}

// Every text number the cat house shows, fixed in code or named by its tables.
std::set<int> NumbersInUse() {
    // Numbers fixed in code have to be listed by hand, so a new one goes unchecked until it is
    // added here. Those named by tables are gathered below, and the set drops repeats.
    std::set<int> numbers = {1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1016, 1019, 1020, 1022, 1024, 1025,
                             2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2012, 2013, 2020,
                             2027, 2028, 2029, 2030, 2035, 2037, 2038, 2039, 2040, 2041, 2042, 2043, 2044, 2045,
                             2046, 2047, 2048, 2050, 2051, 2052, 2054, 2055, 2056, 2061, 2063, 2064, 2070, 2071,
                             2072, 2073, 5013, 6008, 6009, 6010, 6011, 6012, 6013, 6014, 6018, 6020, 6023, 6024,
                             6025, 6026, 6027, 6028, 6030, 6031, 6032, 6033, 6034};
    for (const auto& cat : Records<PUX_Cat::PUX_BallObject>("KEB_ballBase")) numbers.insert({cat.name, cat.description});
    for (const auto& row : Records<PUX_Cat::PUX_Privilege>("KEB_science")) numbers.insert({row.name, row.doc});
    for (const auto& row : Records<PUX_Cat::PUX_AchieveObject>("KEB_ach")) numbers.insert({row.name, row.doc});
    for (const auto& row : Records<PUX_Cat::PUX_TimePropObj>("timeprops")) numbers.insert({row.text1, row.text2});
    for (const auto& row : Records<PUX_Cat::PUX_TurnObejct>("turntable")) numbers.insert(row.text);
    return numbers;
}

// The "{n}" places of a text.
std::set<std::string> Places(const std::string& text) {
    std::set<std::string> places;
    // In "{0}/{1}" the first brace is at 0 and its end at 2, so 3 characters are taken; the search
    // then finds the brace at 4. A set is returned, so a translation may reorder or repeat its
    // places but not lose or add one.
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        places.insert(text.substr(at, text.find('}', at) - at + 1));
    return places;
}

TEST(LanguageTablesTest, EveryLanguageHasEveryTextTheCatHouseShowsWithTheSamePlaces) {
    const std::set<int> numbers = NumbersInUse();
    std::map<std::string, std::map<int, std::string>> tables;
    for (const char* language : {"language_English", "language_Chinese", "language_ChineseTraditional"}) {
        for (auto& row : Records<PUX_Cat::PUX_Language>(language)) {
            // emplace refuses a number already present, which turns a repeated row into a failure.
            EXPECT_TRUE(tables[language].emplace(row.Number, row.text).second) << language << " repeats " << row.Number;
        }
    }
    for (int number : numbers) {
        for (auto& [language, texts] : tables) {
            const auto found = texts.find(number);
            // An ASSERT, because the entry is dereferenced right after.
            ASSERT_NE(found, texts.end()) << language << " lacks " << number;
            EXPECT_FALSE(found->second.empty()) << language << " " << number;
            EXPECT_EQ(Places(found->second), Places(tables["language_English"][number])) << language << " " << number;
        }
    }
}

TEST(LanguageTablesTest, TheSampleTablesGrowPastTenToTheThreeHundredAndNameEveryUnit) {
    const auto cats = Records<PUX_Cat::PUX_BallObject>("KEB_ballBase");
    ASSERT_EQ(cats.size(), 50u);
    for (std::size_t i = 1; i < cats.size(); ++i) {
        // A price is its base times 1000 to the power of its weight, compared by logarithm because
        // the top ones come near the limit of a double. A base of 100 with weight 1 gives 2 + 3 =
        // 5, that is 100,000.
        const double before = std::log10(cats[i - 1].goldPriceBase) + 3.0 * cats[i - 1].goldPriceWeight;
        const double now = std::log10(cats[i].goldPriceBase) + 3.0 * cats[i].goldPriceWeight;
        EXPECT_GT(now, before) << "level " << cats[i].ballLv;
    }
    // Each weight step is three digits, so the last cat's weight must be at least 101: 3 * 101 =
    // 303.
    EXPECT_GT(3 * cats.back().goldPriceWeight, 300);
    const auto units = Records<PUX_Cat::PUX_WeightObject>("count");
    // Prices of the top cat after a few hundred purchases still have a unit.
    EXPECT_GE(static_cast<int>(units.size()), cats.back().goldPriceWeight + 25);
    // Ids start at 1 and have no gaps: the row at index 0 has id 1.
    for (std::size_t i = 0; i < units.size(); ++i) EXPECT_EQ(units[i].id, static_cast<int>(i) + 1);
}

// Each cat level is its own cat: no two share a name (and so a coat and finery) in any language.
TEST(LanguageTablesTest, EveryCatHasANameOfItsOwnInEveryLanguage) {
    const auto cats = Records<PUX_Cat::PUX_BallObject>("KEB_ballBase");
    for (const char* language : {"language_English", "language_Chinese", "language_ChineseTraditional"}) {
        std::map<int, std::string> texts;
        for (auto& row : Records<PUX_Cat::PUX_Language>(language)) texts[row.Number] = row.text;
        std::map<std::string, int> levelOf;
        for (const auto& cat : cats) {
            // Keyed by the shown text, not its number, so two numbers translated alike clash as
            // well. On a clash emplace returns the earlier entry, which lets the message name both
            // levels.
            const auto [at, fresh] = levelOf.emplace(texts[cat.name], cat.ballLv);
            EXPECT_TRUE(fresh) << language << ": levels " << at->second << " and " << cat.ballLv << " are both \""
                               << at->first << "\"";
        }
    }
}

}  // namespace
}  // namespace cathousetest
