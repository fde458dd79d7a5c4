/*
 * Checks the mapping between JSON text and C++ records in both directions. Read fills a record or
 * a list and returns false for text that does not fit; Write produces compact text. The tests lean
 * on the defaults in JsonRecords.h, such as 7 for tag and 1 for colorR, to tell a member that was
 * read from one left alone. Several of them write, read and write again, so a change in one
 * direction can break tests of the other.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "JsonRecords.h"
#include "platform/io/Json.h"

using engine::Json;
using jsontest::Category;
using jsontest::Item;

namespace {

TEST(JsonTest, FillsMembersByNameAndKeepsDefaultsForTheRest) {
    Item item;
    // The members come in another order than declared, and "unknown" has to be skipped together
    // with everything nested in it.
    ASSERT_TRUE(Json::Read(R"({"tag":-3,"unknown":{"deep":[1,2]},"category":12,"id":5,"name":null})", item));
    EXPECT_EQ(item.id, 5);
    EXPECT_EQ(item.category, Category::Shoes);
    EXPECT_EQ(item.tag, -3);
    EXPECT_EQ(item.name, "unnamed") << "null counts as missing";
    EXPECT_EQ(item.colorR, 1.0f);
    EXPECT_FALSE(item.isNew);
    EXPECT_TRUE(item.group.itemId.empty());

    ASSERT_TRUE(Json::Read(R"({"category":42,"group":{"itemId":[1,2],"type":[3]},"colorR":2})", item));
    EXPECT_EQ(static_cast<int>(item.category), 42) << "numbers outside the named enumerators are kept";
    EXPECT_EQ(item.group.itemId, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(item.colorR, 2.0f);
}

TEST(JsonTest, WritesMembersInDeclarationOrderWithEnumerationsAsNumbers) {
    Item item;
    item.id = 5;
    item.category = Category::Hair;
    item.name = "帽子 \"A\"";
    item.colorR = 0.1f;
    item.isNew = true;
    item.group = {{1, 2}, {3}};
    // Comparing the exact text pins several choices at once: no spaces, non-ASCII letters left
    // unescaped, and 0.1f written as 0.1 and not as the longer decimal value of the float.
    EXPECT_EQ(Json::Write(item),
              R"({"id":5,"category":3,"name":"帽子 \"A\"","colorR":0.1,"isNew":true,"group":{"itemId":[1,2],"type":[3]},"tag":7})");
}

TEST(JsonTest, FloatsSurviveAWriteAndReadBitForBit) {
    const float values[] = {0.1f,
                            1.0f / 3,
                            -0.5f,
                            0.0f,
                            -0.0f,
                            123456.789f,
                            1e-8f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::lowest()};
    for (const float value : values) {
        jsontest::Cell cell{value};
        // Starts from 42, so a value that was never read back cannot pass by accident.
        jsontest::Cell back{42};
        ASSERT_TRUE(Json::Read(Json::Write(cell), back)) << Json::Write(cell);
        // The bits are compared because 0.0 and -0.0 are equal under ==, and a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.x), std::bit_cast<std::uint32_t>(value)) << Json::Write(cell);
    }
    // JSON has no notation for NaN, so it is written as null. As null counts as missing when read,
    // a NaN does not survive the round trip.
    EXPECT_EQ(Json::Write(jsontest::Cell{std::nanf("")}), R"({"x":null})");
}

TEST(JsonTest, ListsOfRecordsRoundTripInOrder) {
    std::vector<std::shared_ptr<Item>> items{std::make_shared<Item>(), std::make_shared<Item>()};
    items[0]->id = 1;
    items[1]->id = 2;
    items[1]->group.type = {-4};
    const std::string text = Json::Write(items);

    std::vector<std::shared_ptr<Item>> shared;
    ASSERT_TRUE(Json::Read(text, shared));
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[1]->id, 2);
    EXPECT_EQ(shared[1]->group.type, (std::vector<std::int16_t>{-4}));

    std::vector<Item> plain;
    ASSERT_TRUE(Json::Read(text, plain));
    // The same text fits a list of plain records too, and writing it again compares all members in
    // one step.
    EXPECT_EQ(Json::Write(plain), text);

    ASSERT_TRUE(Json::Read("[]", plain));
    EXPECT_TRUE(plain.empty());
}

TEST(JsonTest, TextsThatDoNotFitFailAndLeaveAnEmptyResult) {
    // Numbers have to fit their member: 70000 exceeds the 16-bit maximum of 32767, 1.5 is not
    // whole, and 1e39 is beyond the largest float, about 3.4e38. Text after the closing brace is
    // refused too. A null is accepted for a member but not for the whole text.
    const char* texts[] = {
        "",
        "   ",
        "{\"id\":1",
        "[1,2]",
        R"({"id":"five"})",
        R"({"id":70000})",
        R"({"id":1.5})",
        R"({"category":"Hair"})",
        R"({"isNew":1})",
        R"({"name":5})",
        R"({"group":[]})",
        R"({"group":{"itemId":[1,"x"]}})",
        R"({"id":1} trailing)",
        R"({"colorR":1e39})",
        R"({"colorR":-1e300})",
        "null",
    };
    for (const char* text : texts) {
        Item item;
        // Set to 99 so that the reset shows: after a failed read the id must be back at its
        // default of 0, not at the old value or a partly read one.
        item.id = 99;
        EXPECT_FALSE(Json::Read(text, item)) << text;
        EXPECT_EQ(item.id, 0) << text;
    }
    // The list begins with one element, so the check for emptiness proves that the failed read
    // cleared it.
    std::vector<Item> list{Item{}};
    EXPECT_FALSE(Json::Read(R"({"id":1})", list));
    EXPECT_TRUE(list.empty());
    // Code that walks a saved list relies on every element being a record.
    for (const char* text : {"[null]", R"([{"id":1},null])"}) {
        std::vector<std::shared_ptr<Item>> shared{std::make_shared<Item>()};
        EXPECT_FALSE(Json::Read(text, shared)) << text;
        EXPECT_TRUE(shared.empty()) << text;
        EXPECT_FALSE(Json::Read(text, list)) << text;
    }
}

}  // namespace
