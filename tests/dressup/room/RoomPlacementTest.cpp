/*
 * Takes records through placement and checks what stands in the room afterwards: items under the
 * layer of their category, wall and floor pictures in the backgrounds, saved looks as bodies.
 * Records mostly go straight to Manager().RoomChangeImage, while the first test starts from a
 * catalogue button. Results are read from the layer nodes, the backgrounds and the DataManager
 * singleton, whose LayerMaxIndex hands out sorting orders. Scale limits are checked after a
 * Step(), so a frame has to pass between setting a scale and reading the limited one.
 */
#include <gtest/gtest.h>

#include "dressup/room/RoomFixture.h"
#include "dressup/data/EventManager.h"
#include "dressup/room/RoomSmallItem.h"
#include "dressup/wardrobe/WardrobeTemplates.h"
#include "platform/ui/Button.h"

using dressup::RoomEquipTypeID;

namespace {

class RoomPlacementTest : public dressuptest::RoomFixture {};

TEST_F(RoomPlacementTest, TappedCellPlacesACopyOfItsRecordSelectedInFront) {
    dressup::RegisterWardrobeTemplates();
    engine::Node* page = engine::Node::Create("FurniturePage");
    // The page has to be registered before CreateSmallItem, because the new button is looked up
    // below as the page's first child.
    dressup::DataManager::Instance().RoomGridEquipToTransform()[RoomEquipTypeID::家具] = page;
    auto catalogue = Record(kSofa, RoomEquipTypeID::家具, 6, 1.5f, -2);
    dressup::ItemFactory::Instance().CreateSmallItem(catalogue, true);
    // Starts the shared counter at a known value: the new item must take order 8 and leave the
    // counter at 8.
    dressup::DataManager::Instance().LayerMaxIndex = 7;

    page->GetChild(0)->GetComponent<engine::Button>()->onClick.Emit();
    Step();

    engine::Node* furniture = Layer("家具");
    ASSERT_EQ(furniture->ChildCount(), 1);
    dressup::RoomItem* item = ItemAt(furniture, 0);
    ASSERT_TRUE(item->myRoomJsonObject);
    // Same id but another object: the placed item must own its record, since moving and saving it
    // later writes into that record.
    EXPECT_NE(item->myRoomJsonObject, catalogue);
    EXPECT_EQ(item->myRoomJsonObject->dressupId, kSofa);
    EXPECT_EQ(item->MyImage()->sprite, dressup::ItemFactory::GetBodySprite(*catalogue));
    EXPECT_EQ(item->MyImage()->sortingOrder, 8);
    EXPECT_EQ(dressup::DataManager::Instance().LayerMaxIndex, 8);
    EXPECT_FLOAT_EQ(item->GetNode()->LocalPosition().x, 1.5f);
    EXPECT_FLOAT_EQ(item->GetNode()->LocalPosition().y, -2);
    // Depth follows the sorting order: 8 / 1000 = 0.008, and with the further whole unit z is
    // -1.008. That unit outweighs the order part, as neighbouring orders differ by just 0.001.
    EXPECT_FLOAT_EQ(item->GetNode()->LocalPosition().z, -(8 / 1000.0f) - 1);
    EXPECT_FLOAT_EQ(item->GetNode()->LocalScale().x, 0.6f);
    EXPECT_TRUE(item->GetShowState());
    EXPECT_EQ(dressup::DataManager::Instance().CurrentRaySelect.Get(), item->GetNode());
    // Frame and collider fit the 300 x 200 picture; a small one's frame is wider, so that its
    // buttons (kept at one size on the screen) stay apart.
    EXPECT_LE(item->leftTopButton->LocalPosition().x, -1.5f);
    EXPECT_LE(item->rightDownButton->LocalPosition().y, -1);
    // In room units, at the item's scale of 0.6 (the button art is 120 pixels wide).
    const float apart = -2 * item->leftTopButton->LocalPosition().x * 0.6f;
    // The factor 1.2 is 120 pixels at 100 pixels per unit. The item's scale of 0.6 is in both
    // values and cancels out: with the button at x = -1.5 the gap is 2 * 1.5 * 0.6 = 1.8, so a
    // button scale of up to 2.5 still fits (2.5 * 1.2 * 0.6 = 1.8).
    const float buttonWidth = item->leftTopButton->LocalScale().x * 1.2f * 0.6f;
    EXPECT_GE(apart, buttonWidth) << "the left buttons end before the right ones begin";
    // The collider is 20 pixels smaller than the picture in each direction: (300 - 20) / 100 = 2.8
    // and (200 - 20) / 100 = 1.8.
    EXPECT_FLOAT_EQ(item->Collider()->size.x, 2.8f);
    EXPECT_FLOAT_EQ(item->Collider()->size.y, 1.8f);

    // Moves the placed item and saves it; with a shared record, the x of 3 would turn up in the
    // catalogue row.
    item->GetNode()->SetLocalPosition({3, 3, 0});
    item->SaveDynamicData();
    EXPECT_FLOAT_EQ(catalogue->xPos, 1.5f) << "the catalogue row must stay as it was";
}

// The limit comes from the incoming record and is held against what the layer already has,
// whatever the ids. With limit 3 and one item there, the count grows to 2; at 2 of 2 it stays and
// the tip shows. A limit of 1 gives the existing item the new picture without a tip, and zero or
// less refuses even in an empty layer.
TEST_F(RoomPlacementTest, RepeatLimitDecidesBetweenNewItemReplacementAndRefusal) {
    struct Case {
        const char* what;
        int limit;
        int alreadyPlaced;
        int expectedCount;
        bool tip;
    };
    const Case cases[] = {
        {"room left", 3, 1, 2, false},
        {"a single copy is replaced", 1, 1, 1, false},
        {"category full", 2, 2, 2, true},
        {"zero limit", 0, 0, 0, true},
        {"negative limit", -1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each row. DestroyImmediate takes the child out at once, so the loop ends; a
        // removal put off to the end of the frame would leave ChildCount as it is.
        engine::Node* furniture = Layer("家具");
        while (furniture->ChildCount() > 0) engine::Object::DestroyImmediate(furniture->GetChild(0));
        // Hidden by hand, so that a tip from an earlier row can't pass for this row's.
        Tip().GetNode()->SetActive(false);
        // The items placed beforehand carry a limit of 9, well above the two a row asks for, so
        // they go in whatever limit is being tested.
        for (int i = 0; i < c.alreadyPlaced; ++i) Manager().RoomChangeImage(Record(kSofa, RoomEquipTypeID::家具, 9));

        Manager().RoomChangeImage(Record(kSofa + 1, RoomEquipTypeID::家具, c.limit));

        EXPECT_EQ(furniture->ChildCount(), c.expectedCount);
        EXPECT_EQ(TipShows(kLimitReachedText), c.tip);
        if (c.limit == 1) {
            dressup::RoomItem* kept = ItemAt(furniture, 0);
            EXPECT_EQ(kept->MyImage()->sprite, dressup::ItemFactory::GetImage("SoureImage/store_room_thumb/3202img"));
            EXPECT_EQ(kept->myRoomJsonObject->dressupId, kSofa) << "the item keeps the record it was made with";
        }
    }
}

TEST_F(RoomPlacementTest, WallAndFloorReplaceTheBackgroundAndAMissingPictureRestoresTheDefault) {
    auto wallRecord = Record(kWall, RoomEquipTypeID::墙面, 1);
    Manager().RoomChangeImage(wallRecord);
    Manager().RoomChangeImage(Record(kFloor, RoomEquipTypeID::地板, 1));

    EXPECT_EQ(wall->GetSprite(), dressup::ItemFactory::GetBodySprite(*wallRecord));
    EXPECT_NE(wall->GetSprite(), defaultWall);
    EXPECT_EQ(backgrounds->CurrentRoomBGJsonObject->dressupId, kWall);
    // As with items, the background keeps a copy: equal id, different object.
    EXPECT_NE(backgrounds->CurrentRoomBGJsonObject, wallRecord);
    EXPECT_EQ(backgrounds->CurrentRoomDBJsonObject->dressupId, kFloor);
    EXPECT_NE(floor->GetSprite(), defaultFloor);
    for (int i = 0; i < room->ChildCount(); ++i) EXPECT_EQ(room->GetChild(i)->ChildCount(), 0) << "no item is made";

    // A wall id without a picture resets both backgrounds, the floor included, and leaves a wall
    // record with id 0.
    Manager().RoomChangeImage(Record(3999, RoomEquipTypeID::墙面, 1));
    EXPECT_EQ(wall->GetSprite(), defaultWall);
    EXPECT_EQ(floor->GetSprite(), defaultFloor);
    EXPECT_EQ(backgrounds->CurrentRoomBGJsonObject->dressupId, 0);
}

TEST_F(RoomPlacementTest, SavedLayerScaleAndFlipAreKeptAndScaleStaysWithinLimits) {
    auto saved = Record(kRug, RoomEquipTypeID::地毯, 2, -1, -4);
    // A saved order is taken over as it is, in place of the next number from the shared counter,
    // and FlipDir 1 becomes flipX.
    saved->layerIndex = 42;
    saved->FlipDir = 1;
    saved->myScale = 1.5f;
    Manager().RoomChangeImage(saved);
    dressup::RoomItem* rug = ItemAt(Layer("地毯"), 0);
    EXPECT_EQ(rug->MyImage()->sortingOrder, 42);
    EXPECT_TRUE(rug->MyImage()->flipX);

    // The frame step applies the limits: 1.5 comes down to 1 here, and further on 0.1 goes up to
    // 0.3 while a z of 1 becomes 0.
    Step();
    EXPECT_FLOAT_EQ(rug->GetNode()->LocalScale().x, 1) << "ordinary items are at most 1";
    rug->GetNode()->SetLocalScale({0.1f, 0.1f, 1});
    Step();
    EXPECT_FLOAT_EQ(rug->GetNode()->LocalScale().y, 0.3f);
    EXPECT_FLOAT_EQ(rug->GetNode()->LocalScale().z, 0);
}

// A category the room has no layer for gives neither an item nor a tip, unlike a refusal by the
// limit.
TEST_F(RoomPlacementTest, CategoryWithoutLayerIsIgnored) {
    Manager().RoomChangeImage(Record(3601, RoomEquipTypeID::挂件, 5));
    EXPECT_FALSE(Tip().GetNode()->ActiveSelf());
    for (int i = 0; i < room->ChildCount(); ++i) EXPECT_EQ(room->GetChild(i)->ChildCount(), 0);
}

}  // namespace

namespace {

class RoomBodyTest : public dressuptest::RoomFixture {
protected:
    // A saved look has two parts kept under the same slot number: the picture file and a line
    // position, whose x of 400 later sets the collider's width. The bytes are PNG although the
    // name ends in .jpg, so loading has to go by the content.
    void SaveLookPicture(int slot, int width, int height) const {
        auto texture = engine::Texture::Create(width, height);
        const auto png = texture->EncodeToPNG();
        WriteData("BodyPng/BodyPng" + std::to_string(slot) + ".jpg", std::string(png.begin(), png.end()));
        dressup::DataManager::SetLineXY({400, 1200}, slot);
    }
    // The slot number travels in the record's ratio field, as the id is 0 for a body. The scale of
    // 0.2 lies below the minimum for bodies, so that the raise to 0.4 can be seen.
    static std::shared_ptr<dressup::RoomJsonObject> Body(int slot) {
        auto record = Record(0, RoomEquipTypeID::Body, 3, -3, -3);
        record->ratio = static_cast<std::int16_t>(slot);
        record->myScale = 0.2f;
        return record;
    }
};

TEST_F(RoomBodyTest, SavedLookBecomesABodyPictureAnchoredAtItsLowerLeftCorner) {
    SaveLookPicture(2, 54, 96);
    Manager().RoomChangeImage(Body(2));

    engine::Node* bodies = Layer("Body");
    ASSERT_EQ(bodies->ChildCount(), 1);
    dressup::RoomItem* body = ItemAt(bodies, 0);
    EXPECT_TRUE(body->isBody);
    ASSERT_TRUE(body->MyImage()->sprite);
    EXPECT_EQ(body->MyImage()->sprite->PixelSize(), (engine::Vec2{54, 96}));
    EXPECT_EQ(body->MyImage()->sprite->Pivot(), (engine::Vec2{0, 0}));
    // The line's x is measured on a width of 1080 and converted to wide(). If wide() were 1080, w
    // would stay 400 and the collider would be (400 - 20) / 100 = 3.8 units wide.
    const float w = 400.0f * static_cast<float>(dressup::DataManager::wide()) / 1080;
    EXPECT_FLOAT_EQ(body->Collider()->size.x, (w - 20) / 100);
    // With the pivot in the lower left corner the node's origin is not the middle of the picture,
    // so the collider needs a centre of its own, the position of the first child.
    EXPECT_EQ(body->Collider()->center, body->GetNode()->GetChild(0)->LocalPosition());
    Step();
    EXPECT_FLOAT_EQ(body->GetNode()->LocalScale().x, 0.4f) << "bodies are at least 0.4";
}

TEST_F(RoomBodyTest, UnreadableLookPictureStillPlacesTheBodyWithoutAPicture) {
    // No picture has been written for slot 5. The body still gets its node in the layer.
    Manager().RoomChangeImage(Body(5));
    ASSERT_EQ(Layer("Body")->ChildCount(), 1);
    EXPECT_FALSE(ItemAt(Layer("Body"), 0)->MyImage()->sprite);
    EXPECT_FALSE(ItemAt(Layer("Body"), 0)->Collider()->Enabled()) << "an unseen body takes no taps";
}

}  // namespace
