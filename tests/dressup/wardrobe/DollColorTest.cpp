/*
 * Follows a colour id to the "white" and "line" overlays of hair and coats. An id arrives either
 * through the event that Raise sends or by a direct ChangeColor call on a part's controller, and
 * the tests then read sprite, tint, sorting order and the colorId in the item's record. Two ids
 * are special: 18 strips the overlays from hair, and 19 swaps the coat for the transparent item
 * 991. Coat tests dress the doll first, because the colour is applied to the coat being worn.
 */
#include <gtest/gtest.h>

#include "dressup/data/EventManager.h"
#include "dressup/wardrobe/DollFixture.h"

using namespace dressup;
using dressuptest::DollFixture;

namespace {

class DollColorTest : public DollFixture {
protected:
    static void Raise(BigEquipTypeID category, short id) { EventManager::Instance().BodyColorChange(category, id, false); }
    static BodyColorCtr* Colors(engine::Node* target, const char* part) {
        return target->FindChild(part)->GetComponent<BodyColorCtr>();
    }
};

TEST_F(DollColorTest, SwatchTintsBothHairMasksAboveTheirPartsAndLeavesTheCoat) {
    Raise(BigEquipTypeID::刘海, 7);
    Raise(BigEquipTypeID::后头发, 7);
    struct Case {
        const char* part;
        short id;
        int layer01;
    };
    // The overlays sit directly above their part: from 90 the white one goes to 91 and the line to
    // 92, from 10 they go to 11 and 12.
    for (const Case& c : {Case{"FrontHair", 899, 90}, Case{"backHair", 990, 10}}) {
        SCOPED_TRACE(c.part);
        const std::string part = c.part;
        EXPECT_EQ(Renderer(doll, part + "/white")->color, Palette(0x3366CC));
        EXPECT_EQ(SpriteName(Renderer(doll, part + "/white")), std::to_string(c.id) + "white");
        EXPECT_EQ(SpriteName(Renderer(doll, part + "/line")), std::to_string(c.id) + "line");
        EXPECT_EQ(Renderer(doll, part + "/white")->sortingOrder, c.layer01 + 1);
        EXPECT_EQ(Renderer(doll, part + "/line")->sortingOrder, c.layer01 + 2);
        EXPECT_EQ(Item(c.id)->colorId, 7);
    }
    EXPECT_EQ(Renderer(doll, "clothes/white")->sprite, nullptr);
    EXPECT_EQ(Renderer(doll, "clothes/white")->color, engine::Color::White());

    // For hair, 18 means no tint: both overlays lose their sprites and the record takes the id 18.
    Raise(BigEquipTypeID::刘海, 18);
    EXPECT_EQ(Renderer(doll, "FrontHair/white")->sprite, nullptr);
    EXPECT_EQ(Renderer(doll, "FrontHair/line")->sprite, nullptr);
    EXPECT_EQ(Item(899)->colorId, 18);
    EXPECT_EQ(SpriteName(Renderer(doll, "backHair/white")), "990white") << "an event for front hair spares back hair";
    EXPECT_EQ(Item(990)->colorId, 7);
}

TEST_F(DollColorTest, ClearingColourSwapsTheCoatForTheTransparentOne) {
    manager->ChangeBodyImage(Item(1501), doll, false);
    Raise(BigEquipTypeID::外套, 7);
    EXPECT_EQ(Item(1501)->colorId, 7) << "a coat keeps its own colour id";

    // The clear colour changes what the doll wears, not the old coat's record: 1501 keeps its 7,
    // so its colour is still known. The white overlay takes the tint of 19 although it has no
    // sprite left to show.
    Raise(BigEquipTypeID::外套, 19);
    EXPECT_EQ(Part(doll, "clothes")->myJsonObject, Item(991));
    EXPECT_EQ(SpriteName(Renderer(doll, "clothes")), "991img");
    EXPECT_EQ(Renderer(doll, "clothes/white")->sprite, nullptr);
    EXPECT_EQ(Renderer(doll, "clothes/line")->sprite, nullptr);
    EXPECT_EQ(Renderer(doll, "clothes/white")->color, Palette(0xEEDDCC));
    EXPECT_EQ(Item(1501)->colorId, 7);
}

TEST_F(DollColorTest, CoatOverlaysFollowItsSecondOrderOrSitOnTopOfTheDoll) {
    engine::Node* saveDoll = BuildDoll("Player (1)", true);
    struct Case {
        short coat;
        engine::Node* target;
        int white;
        int line;
    };
    // The line always sits one above the white overlay, and the save doll adds 600 to both: 500
    // becomes 1100 and 76 becomes 676. The hair below follows the same rule, 90 + 1 + 600 = 691.
    for (const Case& c : {Case{1501, doll, 500, 501}, Case{1501, saveDoll, 1100, 1101}, Case{1502, doll, 76, 77},
                          Case{1502, saveDoll, 676, 677}}) {
        SCOPED_TRACE(testing::Message() << c.coat << " on " << c.target->Name());
        manager->ChangeBodyImage(Item(c.coat), c.target, false);
        // Called on the controller itself, because the save doll does not react to colour events.
        // For a coat, 18 does put the overlays on, unlike for hair.
        Colors(c.target, "clothes")->ChangeColor(BigEquipTypeID::外套, 18, false);
        EXPECT_EQ(Renderer(c.target, "clothes/white")->sortingOrder, c.white);
        EXPECT_EQ(Renderer(c.target, "clothes/line")->sortingOrder, c.line);
        EXPECT_EQ(SpriteName(Renderer(c.target, "clothes/white")), std::to_string(c.coat) + "white");
    }
    Colors(saveDoll, "FrontHair")->ChangeColor(BigEquipTypeID::刘海, 7, false);
    EXPECT_EQ(Renderer(saveDoll, "FrontHair/white")->sortingOrder, 691);
    EXPECT_EQ(Renderer(saveDoll, "FrontHair/line")->sortingOrder, 692);
}

TEST_F(DollColorTest, SaveDollIgnoresPaletteEventsAndControllersLeaveWithTheirParts) {
    engine::Node* saveDoll = BuildDoll("Player (1)", true);
    Raise(BigEquipTypeID::刘海, 7);
    EXPECT_EQ(Renderer(saveDoll, "FrontHair/white")->sprite, nullptr);
    EXPECT_NE(Renderer(doll, "FrontHair/white")->sprite, nullptr);

    // The controllers must disconnect when their parts are destroyed, or the next event would
    // reach objects that are gone. The count of 0, with the save doll still alive, shows too that
    // the save doll never connected.
    engine::Object::DestroyImmediate(doll);
    Raise(BigEquipTypeID::后头发, 7);
    EXPECT_EQ(EventManager::Instance().BodyColorEvent.Count(), 0u);
}

TEST_F(DollColorTest, UnknownOrBrokenPaletteColourLeavesThePartAsItWas) {
    manager->ChangeBodyImage(Item(1501), doll, false);
    Raise(BigEquipTypeID::外套, 7);
    // Kept from before the refused ids, so that the check needs no fixed number.
    const int coatOrder = Renderer(doll, "clothes/white")->sortingOrder;
    // The two parts start from different states: the hair has no overlay and the coat is tinted
    // with 7. Both must stay as they are, which tells a refusal from a reset to white.
    for (short id : {short{44}, short{20}}) {
        SCOPED_TRACE(id);
        Raise(BigEquipTypeID::刘海, id);
        EXPECT_EQ(Renderer(doll, "FrontHair/white")->sprite, nullptr) << "no mask without its colour";
        EXPECT_EQ(Renderer(doll, "FrontHair/white")->color, engine::Color::White());
        EXPECT_EQ(Item(899)->colorId, 18);
        Raise(BigEquipTypeID::外套, id);
        EXPECT_EQ(Renderer(doll, "clothes/white")->color, Palette(0x3366CC));
        EXPECT_EQ(Renderer(doll, "clothes/white")->sortingOrder, coatOrder);
    }
}

TEST_F(DollColorTest, WithoutTheTransparentCoatTheClearColourKeepsTheCoat) {
    manager->ChangeBodyImage(Item(1501), doll, false);
    Raise(BigEquipTypeID::外套, 7);
    // Without 991 there is nothing to swap in, so 19 must change nothing at all: coat, overlay and
    // the tint of 7 remain, and the doll is not left without a coat.
    Catalogue().Remove(991);
    Raise(BigEquipTypeID::外套, 19);
    EXPECT_EQ(Part(doll, "clothes")->myJsonObject, Item(1501));
    EXPECT_EQ(SpriteName(Renderer(doll, "clothes/white")), "1501white");
    EXPECT_EQ(Renderer(doll, "clothes/white")->color, Palette(0x3366CC));
}

}  // namespace
