/*
 * Feeds literal table texts to TableText::Read and checks the records that come out. The cases fix
 * one layout: the text is split at line feeds, the first and last pieces are dropped whatever they
 * hold, and the pieces between are rows. Blank rows are skipped, as is white space after the
 * closing bracket. One row without a record fails the whole read.
 */
#include <gtest/gtest.h>

#include "JsonRecords.h"
#include "platform/io/TableText.h"

using engine::TableText;
using jsontest::Item;

namespace {

std::vector<int> Ids(const std::vector<Item>& items) {
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item.id);
    return ids;
}

TEST(TableTextTest, ReadsTheRowsBetweenTheFirstAndTheLastPiece) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<int> ids;
    };
    // Without brackets, three records give only id 2, because the outer two pieces are dropped. A
    // single line has no piece in between, so it succeeds with no records.
    const Case cases[] = {
        {"printed array", "[\n{\"id\":1},\n{\"id\":2}\n]", {1, 2}},
        {"one record", "[\n{\"id\":7}\n]", {7}},
        {"carriage returns", "[\r\n{\"id\":1},\r\n{\"id\":2}\r\n]", {1, 2}},
        {"first and last pieces hold records", "{\"id\":1},\n{\"id\":2},\n{\"id\":3}", {2}},
        {"trailing line feed after the last record", "[\n{\"id\":1},\n{\"id\":2}\n", {1, 2}},
        {"line feed after the closing bracket", "[\n{\"id\":1},\n{\"id\":2}\n]\n", {1, 2}},
        {"white space after the closing bracket", "[\r\n{\"id\":1}\r\n] \r\n\n\t", {1}},
        {"text after the object", "[\n{\"id\":1}, // one\n{\"id\":2}]] x\n]", {1, 2}},
        {"blank row", "[\n{\"id\":1},\n\n{\"id\":2}\n]", {1, 2}},
        {"header only", "[\n]", {}},
        {"single line", "[{\"id\":1}]", {}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        std::vector<Item> items;
        EXPECT_TRUE(TableText::Read(c.text, items)) << c.name;
        EXPECT_EQ(Ids(items), c.ids) << c.name;
    }
}

TEST(TableTextTest, RecordsAreFilledByMemberNameInFileOrder) {
    std::vector<Item> items;
    // The unknown member is skipped, and the second row has no id, so that field stays 0.
    ASSERT_TRUE(TableText::Read("[\n{\"id\":9,\"category\":3,\"extra\":true},\n{\"name\":\"b\"}\n]", items));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].category, jsontest::Category::Hair);
    EXPECT_EQ(items[1].id, 0);
    EXPECT_EQ(items[1].name, "b");
}

TEST(TableTextTest, ARowWithoutARecordFailsTheWholeTable) {
    const char* texts[] = {
        "[\n{\"id\":1},\n{\"id\":2}\n]\n]\n",  // a second closing bracket is a row
        "[\n{\"id\":1},\nnot json\n]",
        "[\n{\"id\":\"one\"}\n]",
        "[\n5,\n]",
    };
    for (const char* text : texts) {
        // Starting with one record proves that a failed read also clears what the vector held
        // before.
        std::vector<Item> items{Item{}};
        EXPECT_FALSE(TableText::Read(text, items)) << text;
        EXPECT_TRUE(items.empty()) << text;
    }
}

}  // namespace
