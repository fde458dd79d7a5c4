/*
 * Dresses a test doll through the doll manager and checks the nodes that result: which parts
 * exist, in what order, and with which picture, sorting order and tint. PutOn hands a catalogue
 * record to ChangeBodyImage, and the tests follow that same record into the part's BodyItem, the
 * saved look and the JSON slot. They count on DollFixture leaving four permanent parts at child
 * indexes 0 to 3. Later tests cover the manager's start-up, its sliding, and the store and exit
 * calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "dressup/data/EventContent.h"
#include "dressup/data/EventManager.h"
#include "dressup/data/JsonManager.h"
#include "dressup/room/BGCtr.h"
#include "dressup/wardrobe/DollFixture.h"
#include "platform/ui/Image.h"
#include "services/BuildSettings.h"
#include "support/FakeOpener.h"

using namespace dressup;
using dressuptest::DollFixture;

namespace {

class DollCompositionTest : public DollFixture {
protected:
    // A null target means the fixture's doll. The call goes through manager, so it must not be
    // used once a test has destroyed the manager's node.
    void PutOn(short id, engine::Node* target = nullptr) { manager->ChangeBodyImage(Item(id), target ? target : doll, false); }
    // The dressing view's background controller, showing the default background (id 0).
    static BGCtr* AddBackgrounds() {
        engine::Node* view = engine::Node::Create("DressView");
        auto* picture = engine::Node::Create("bodyBgSprite", view)->AddComponent<engine::Image>();
        auto* backgrounds = view->AddComponent<BGCtr>();
        backgrounds->bodyBgSprite = picture;
        return backgrounds;
    }
    // The part added after the four permanent ones.
    engine::Node* AddedPart(engine::Node* target = nullptr) const { return (target ? target : doll)->GetChild(4); }
};

TEST_F(DollCompositionTest, SecondItemOfASlotReusesThePartOfTheFirst) {
    // The name selects the offset: 1203 with layer 40 is expected at 40 on "Player" and at 640 on
    // "Player (1)", 1204 with layer 45 at 45 and 645.
    for (engine::Node* target : {doll, BuildDoll("Player (1)", true)}) {
        SCOPED_TRACE(target->Name());
        const int offset = target->Name() == "Player (1)" ? 600 : 0;
        PutOn(1203, target);
        ASSERT_EQ(target->ChildCount(), 5);
        // Kept across the second PutOn: finding 1204's picture through this old pointer shows the
        // renderer was reused, which a child count of five alone would not.
        auto* renderer = AddedPart(target)->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(SpriteName(renderer), "1203img");
        EXPECT_EQ(renderer->sortingOrder, 40 + offset);

        PutOn(1204, target);
        EXPECT_EQ(target->ChildCount(), 5) << "the top slot holds one part";
        EXPECT_EQ(AddedPart(target)->GetComponent<BodyItem>()->myJsonObject, Item(1204));
        EXPECT_EQ(SpriteName(renderer), "1204img");
        EXPECT_EQ(renderer->sortingOrder, 45 + offset);
    }
}

TEST_F(DollCompositionTest, CatSitsBesideTheDollInItsSkinPictureOtherItemsAtTheCentre) {
    PutOn(5);
    engine::Node* cat = AddedPart();
    // The picture is the one from UI/Source/skin. A "5img" exists too, so the bare name tells
    // which was chosen.
    EXPECT_EQ(SpriteName(cat->GetComponent<engine::SpriteRenderer>()), "5");
    EXPECT_EQ(cat->LocalPosition(), (engine::Vec3{3, -4, 0}));
    EXPECT_EQ(cat->LocalScale(), (engine::Vec3{1.5f, 1.5f, 1}));

    PutOn(1203);
    engine::Node* top = doll->GetChild(5);
    EXPECT_EQ(top->LocalPosition(), (engine::Vec3{}));
    EXPECT_EQ(top->LocalScale(), engine::Vec3::One());
}

TEST_F(DollCompositionTest, BackgroundGoesToTheBackgroundControllerAndAddsNoPart) {
    PutOn(2301);
    EXPECT_EQ(doll->ChildCount(), 4) << "without a controller the background is dropped";

    BGCtr* backgrounds = AddBackgrounds();
    const auto plain = engine::Sprite::Load("SoureImage/store_dressup_thumb/1001thumb");
    // Set before the first frame, since SetBodyDefaultBG is expected to bring back this very
    // sprite.
    backgrounds->bodyBgSprite->SetSprite(plain);
    Step();
    EXPECT_EQ(backgrounds->CurrentBGJsonObject->dressupID, 0) << "no background chosen yet";
    PutOn(2301);
    EXPECT_EQ(doll->ChildCount(), 4);
    EXPECT_EQ(backgrounds->CurrentBGJsonObject, Item(2301));
    EXPECT_EQ(backgrounds->bodyBgSprite->GetSprite()->Name(), "2301img");

    backgrounds->SetBodyDefaultBG();
    EXPECT_EQ(backgrounds->bodyBgSprite->GetSprite(), plain);
    EXPECT_EQ(backgrounds->CurrentBGJsonObject->dressupID, 0);
}

TEST_F(DollCompositionTest, FreshHairIsTintedWithItsRecordAndTheSavedLookCarriesThePartsColourBack) {
    // 906 is front hair by category but has slot 30, so it does not replace FrontHair in slot 3
    // and becomes a fifth part.
    PutOn(906);
    BodyItem* hair = AddedPart()->GetComponent<BodyItem>();
    EXPECT_EQ(hair->GetColor(), (engine::Color{1, 0, 0, 1}));

    hair->SetColor({0.5f, 0.2f, 0.9f, 1});
    // Listing the look also writes: the part's current colour goes into the record it wears, here
    // the catalogue's own, so Item(906) changes as well.
    const auto& look = manager->BodyCurrentSaveJson();
    ASSERT_EQ(look.size(), 5u);
    EXPECT_EQ(look.back(), Item(906)) << "the saved record is the catalogue's own";
    EXPECT_FLOAT_EQ(Item(906)->colorR, 0.5f);
    EXPECT_FLOAT_EQ(Item(906)->colorG, 0.2f);
    EXPECT_FLOAT_EQ(Item(906)->colorB, 0.9f);
}

TEST_F(DollCompositionTest, SavedLookListsEveryPartInHierarchyOrderThenAChosenBackground) {
    AddBackgrounds();
    // Gives the record a wrong red, so the 1 found after the listing can only have come from the
    // part.
    Item(899)->colorR = 0;
    PutOn(1203);
    PutOn(5);
    // Comparing these vectors compares shared pointers, so equality means the same catalogue
    // records in the same order.
    std::vector<std::shared_ptr<BodyJsonObject>> expected{Item(1001), Item(990), Item(991), Item(899), Item(1203),
                                                          Item(5)};
    EXPECT_EQ(manager->BodyCurrentSaveJson(), expected) << "the default background has id 0";
    EXPECT_FLOAT_EQ(Item(899)->colorR, 1) << "the untinted hair part's own colour is saved";

    PutOn(2301);
    expected.push_back(Item(2301));
    EXPECT_EQ(manager->BodyCurrentSaveJson(), expected);
    EXPECT_EQ(manager->BodyCurrentSaveJson(), expected) << "a second listing starts afresh";
}

TEST_F(DollCompositionTest, ReusedTintedPartTakesThePaletteColourTheNewItemRemembers) {
    // 905 shares slot 3 with the default hair 899 and so takes over FrontHair. Its colour id 7 is
    // palette row 3366CC.
    PutOn(905);
    engine::SpriteRenderer* white = Renderer(doll, "FrontHair/white");
    EXPECT_EQ(Part(doll, "FrontHair")->myJsonObject, Item(905));
    EXPECT_EQ(SpriteName(Renderer(doll, "FrontHair")), "905img");
    EXPECT_EQ(Renderer(doll, "FrontHair")->sortingOrder, 91);
    EXPECT_EQ(SpriteName(white), "905white");
    EXPECT_EQ(white->color, Palette(0x3366CC));

    PutOn(1501);
    EXPECT_EQ(Renderer(doll, "clothes/white")->color, Palette(0x3366CC));
    EXPECT_EQ(Renderer(doll, "clothes/line")->sortingOrder, 501) << "a coat without a second order";

    PutOn(899);
    EXPECT_EQ(white->sprite, nullptr) << "the default colour shows the hair untinted";
}

TEST_F(DollCompositionTest, CellsReachTheDollThroughTheHubOnlyWhileTheManagerLives) {
    EventManager::Instance().CreateBodyItemAtTransform(Item(1203), doll, false);
    EXPECT_EQ(doll->ChildCount(), 5);

    // Destroying the manager has to clear Instance and end its hold on the hub, or the next hub
    // call would reach a dead object.
    engine::Object::DestroyImmediate(manager->GetNode());
    EXPECT_EQ(PlayerManager::Instance, nullptr);
    EventManager::Instance().CreateBodyItemAtTransform(Item(5), doll, false);
    EXPECT_EQ(doll->ChildCount(), 5);
}

TEST_F(DollCompositionTest, BadCallsChangeNothing) {
    manager->ChangeBodyImage(nullptr, doll, false);
    manager->ChangeBodyImage(Item(1203), nullptr, false);
    // Without templates even a valid item and doll give no new part. The fixture's constructor
    // registers them again for the next test.
    engine::Templates::Clear();
    PutOn(1203);
    EXPECT_EQ(doll->ChildCount(), 4);

    manager->PlayerTransform = nullptr;
    EXPECT_TRUE(manager->BodyCurrentSaveJson().empty());
}

TEST_F(DollCompositionTest, CreationSetsInputAndSelectionAndStartIsTrackedOnceTwoSecondsLater) {
    EXPECT_TRUE(engine::Input::simulateMouseWithTouches);
    EXPECT_FALSE(engine::Input::multiTouchEnabled);
    EXPECT_EQ(DataManager::Instance().SelectSaveID, -1);
    EXPECT_EQ(PlayerManager::Instance, manager);

    auto starts = [] {
        int count = 0;
        for (const auto& event : engine::EventLog::Events()) count += event.name == EventContent::Remain_Start;
        return count;
    };
    // At 60 frames a second, two seconds end at frame 120: 110 frames fall short, 130 are past it,
    // and 240 more would reveal a repeat.
    Step(110);
    EXPECT_EQ(starts(), 0);
    Step(20);
    EXPECT_EQ(starts(), 1);
    Step(240);
    EXPECT_EQ(starts(), 1);
}

TEST_F(DollCompositionTest, DollSlidesAsideForTheColourPanelAndBack) {
    Step();
    manager->SetColorBodyPos();
    Step(6);
    const float halfway = doll->LocalPosition().x;
    // Any value strictly between the two ends passes, so the check does not depend on the easing
    // curve.
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 250);
    Step(10);
    EXPECT_FLOAT_EQ(doll->LocalPosition().x, 250);
    manager->SetColorBodyResetPos();
    Step(16);
    EXPECT_FLOAT_EQ(doll->LocalPosition().x, 0);
}

TEST_F(DollCompositionTest, SavingALookWritesWhatTheMainDollWears) {
    PutOn(1203);
    std::vector<int> saved;
    EventManager::Instance().SaveBodyJsonEvent.Connect([&](int slot) { saved.push_back(slot); });
    // Just the slot number is passed, so the look has to come from the doll that PlayerTransform
    // points to.
    JsonManager::Instance().WriteBodyItemJson(3);
    EXPECT_EQ(saved, std::vector<int>{3});

    BodyList look;
    ASSERT_TRUE(JsonManager::Instance().ReadBodyItemJson(3, look));
    std::vector<int> ids;
    for (const auto& record : look) ids.push_back(record->dressupID);
    EXPECT_EQ(ids, (std::vector<int>{1001, 990, 991, 899, 1203}));
}

TEST_F(DollCompositionTest, StoreButtonOpensTheStorePageAndExitEndsTheApp) {
    {
        const testsupport::FakeOpener opener(DataPath("opener"));
        PlayerManager::OnClickOpenStore();
        EXPECT_EQ(opener.Opened(), services::BuildSettings::AppStoreUrl);
    }

    EXPECT_FALSE(app.QuitRequested());
    PlayerManager::ExitGame();
    EXPECT_TRUE(app.QuitRequested());
}

}  // namespace
