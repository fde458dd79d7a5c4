/*
 * Drives the wardrobe's tools in the opened dressing view and reads the outcome from the doll's
 * child order, the hair masks and the panel's position. Most steps are taps through the event
 * system, while some clears call ClearDressup directly to choose whether the coat goes too. The
 * tests run as one long session, so each stage starts from the state the one before it left.
 */
#include <gtest/gtest.h>

#include "app/LogCapture.h"
#include "dressup/data/ConstNumber.h"
#include "dressup/wardrobe/BodySmallItem.h"
#include "dressup/wardrobe/ButtonSpriteChange.h"
#include "dressup/wardrobe/ClearDressup.h"
#include "dressup/wardrobe/DressingViewFixture.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/ui/Image.h"

namespace {

using dressup::BigEquipTypeID;
using dressup::ConstNumber;

// The clear and reset buttons, the wardrobe toggle and the face the doll starts with.
class DressToolsSceneTest : public dressuptest::DressingViewFixture {
protected:
    void SetUp() override { OpenDressingView(); }
    // The fringe goes on last, just before the swatch is tapped, and the test then requires a
    // picture in the FrontHair mask. Without that tint, the later check for an empty mask would
    // prove nothing.
    void Dress() {
        Wear(BigEquipTypeID::外套);
        Wear(BigEquipTypeID::袜子);
        Wear(BigEquipTypeID::包包);
        Wear(BigEquipTypeID::刘海);
        Click(std::string(kView) + "ColorPanel/Colors/Content/Color_2");
    }
    static dressup::BodySmallItem* FirstCell(BigEquipTypeID type) {
        return Find(std::string(kWardrobe) + "Pages/Page_" + std::to_string(static_cast<int>(type)) +
                    "/Content/SmallEquipItem")
            ->GetComponent<dressup::BodySmallItem>();
    }
};

TEST_F(DressToolsSceneTest, ClearingLeavesThePermanentPartsTheDefaultHairUntintedAndAFace) {
    struct Case {
        bool coat;
        int clothes;
    };
    // The clothes id matters just when the coat is cleared. In the other case the expected id is
    // the coat read before the clear, so the 0 is never used.
    for (const Case& c : {Case{true, ConstNumber::transparencyID}, Case{false, 0}}) {
        SCOPED_TRACE(c.coat ? "with the coat" : "keeping the coat");
        Dress();
        const int coat = Worn("clothes")->dressupID;
        ASSERT_NE(coat, ConstNumber::transparencyID);
        ASSERT_NE(Mask("FrontHair")->sprite, nullptr);
        const int socks = FirstCell(BigEquipTypeID::袜子)->MyDataFormJson->dressupID;

        dressup::ClearDressup::_instance->OnClickClear(Doll(), c.coat);
        const std::vector<int> expected{1001, 990, c.coat ? c.clothes : coat, 899, ConstNumber::DefaultFaceID};
        EXPECT_EQ(WornIds(), expected);
        EXPECT_EQ(Mask("FrontHair")->sprite, nullptr);
        EXPECT_EQ(Mask("backHair")->sprite, nullptr);
        EXPECT_EQ(Worn("FrontHair")->colorId, ConstNumber::DefaultColor) << "the last swatch is the default colour";
        EXPECT_TRUE(FirstCell(BigEquipTypeID::袜子)->State) << "the socks' cell is ready to wear them again";
        // The socks' slot must leave this set along with the part; the tap that follows has to put
        // them on, not take them off.
        EXPECT_FALSE(dressup::DataManager::Instance().BodyGridChongTu().contains(
            FirstCell(BigEquipTypeID::袜子)->MyDataFormJson->SmallEquipType));
        Wear(BigEquipTypeID::袜子);
        EXPECT_EQ(WornIds().back(), socks) << "one tap puts them on again";
        // Takes off the socks and the coat again, so the next round dresses a cleared doll.
        dressup::ClearDressup::_instance->OnClickClear(Doll(), true);
    }

    Dress();
    Click(std::string(kWardrobe) + "ClearDressup");
    EXPECT_EQ(Worn("clothes")->dressupID, ConstNumber::transparencyID);

    Wear(BigEquipTypeID::刘海);
    const int fringe = Worn("FrontHair")->dressupID;
    // With the default back hair gone from the catalogue, its step of the clear has no record to
    // use. The clear is expected to log this, leave the fringe on and still remove the bag: body,
    // back hair, clothes, front hair and face make five.
    dressup::DataManager::Instance().BodyJson().Remove(ConstNumber::DefaultBackHairID);
    apptest::LogCapture log;
    Wear(BigEquipTypeID::包包);
    dressup::ClearDressup::_instance->OnClickClear(Doll(), true);
    EXPECT_TRUE(log.Contains("不存在键值"));
    EXPECT_EQ(Worn("FrontHair")->dressupID, fringe) << "the front hair waits for the back hair";
    EXPECT_EQ(WornIds().size(), 5u) << "the rest of the clear still runs";
}

TEST_F(DressToolsSceneTest, TheDollStartsWithAFaceResetPutsHerBackAndTheToggleFoldsThePanelUntilATabOpensIt) {
    const std::vector<int> fresh{1001, 990, 991, 899, ConstNumber::DefaultFaceID};
    EXPECT_EQ(WornIds(), fresh);
    TapTab(BigEquipTypeID::五官);
    // Picks the second child of the page, and the check below requires its id to differ from the
    // default face.
    Tap(Find(std::string(kWardrobe) + "Pages/Page_1/Content")->GetChild(1));
    const std::vector<int> ids = WornIds();
    ASSERT_EQ(ids.size(), fresh.size()) << "the face item reuses the default face's part";
    EXPECT_NE(ids.back(), ConstNumber::DefaultFaceID);

    engine::Node* doll = Doll();
    // Moved off its place on both axes first, so the reset has something to undo.
    doll->SetLocalPosition({120, -80, 0});
    Click(std::string(kWardrobe) + "ResetBody");
    EXPECT_EQ(doll->LocalPosition(), (engine::Vec3{0, 250, 0}));
    EXPECT_EQ(ads.bannerShown.back(), 1) << "the banner at the bottom";

    auto* toggle = dressup::ButtonSpriteChange::FindWithTag("poston");
    ASSERT_NE(toggle, nullptr);
    auto* panel = Find("ViewCanvas/Views/DressView/WardrobeCanvas/WardrobePanel")->GetComponent<engine::RectTransform>();
    // Copied before the fold, as the panel itself moves. Unfolding must return to exactly this
    // position.
    const engine::Vec2 open = panel->AnchoredPosition();
    const auto openPicture = toggle->image->GetSprite();
    Click(std::string(kWardrobe) + "poston");
    // Twenty frames let the slide finish before positions are compared; the doll drops from 250 to
    // 50 with the panel.
    Step(20);
    EXPECT_FALSE(toggle->State);
    EXPECT_LT(panel->AnchoredPosition().y, open.y - 300) << "folded down to its tabs";
    EXPECT_FLOAT_EQ(doll->LocalPosition().y, 50);
    EXPECT_EQ(toggle->image->GetSprite(), toggle->shen);

    Click(std::string(kWardrobe) + "poston");
    Step(20);
    EXPECT_TRUE(toggle->State);
    EXPECT_EQ(panel->AnchoredPosition(), open);
    EXPECT_FLOAT_EQ(doll->LocalPosition().y, 250);
    EXPECT_EQ(toggle->image->GetSprite(), openPicture);

    Click(std::string(kWardrobe) + "poston");
    Step(20);
    // TapTab steps 20 frames itself after the tap, so the panel has had time to open when it is
    // checked.
    TapTab(BigEquipTypeID::上衣);
    EXPECT_TRUE(toggle->State) << "a tab opens the folded panel";
    EXPECT_EQ(panel->AnchoredPosition(), open);
}

}  // namespace
