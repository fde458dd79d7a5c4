/*
 * Runs the colour panel inside the open dressing view: tabs slide the panel and the doll, swatches
 * tint the hair, and a coat arrives in its own colour. It is one long sequence in which each step
 * builds on the state before it; the last check, for instance, expects the hair colour tapped two
 * tabs earlier. A tint shows in two places, the colour of the part's mask and the colorId of the
 * worn record.
 */
#include <gtest/gtest.h>

#include "dressup/data/ConstNumber.h"
#include "dressup/wardrobe/BodySmallItem.h"
#include "dressup/wardrobe/ColorManager.h"
#include "dressup/wardrobe/DressingViewFixture.h"
#include "dressup/wardrobe/InitColor.h"
#include "platform/ui/Image.h"

namespace {

using dressup::BigEquipTypeID;

constexpr const char* kSwatches = "ViewCanvas/Views/DressView/ColorPanel/Colors/Content";

// The colour panel of the dressing view: the hair tabs open it, swatches tint the hair.
class ColorPanelSceneTest : public dressuptest::DressingViewFixture {
protected:
    void SetUp() override { OpenDressingView(); }
    void TapSwatch(short id) {
        Click(std::string(kSwatches) + "/Color_" + std::to_string(id));
        Step();
    }
    // Whether the panel is open is judged by its x alone: hidden at the value measured before the
    // first tab, open at a larger one.
    static float PanelX() { return dressup::ColorManager::_instance->colorPanel->AnchoredPosition().x; }
    static float DollX() { return Doll()->LocalPosition().x; }
};

TEST_F(ColorPanelSceneTest, SwatchesFollowThePaletteHairTabsOpenThePanelAndCoatsWearTheirOwnColour) {
    engine::Node* swatches = Find(kSwatches);
    std::vector<std::string> expected;
    // Palette entries of type 0 get a swatch, in the order of the palette. The count is asserted
    // before the loop, which uses the same index for both lists.
    for (const auto& [id, color] : dressup::DataManager::Instance().ColorData())
        if (color->type == 0) expected.push_back("Color_" + std::to_string(id));
    ASSERT_EQ(swatches->ChildCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < swatches->ChildCount(); ++i) EXPECT_EQ(swatches->GetChild(i)->Name(), expected[i]);
    EXPECT_EQ(expected.back(), "Color_18") << "the sample palette ends with the default colour";

    auto* fill = Find(std::string(kSwatches) + "/Color_7/Color")->GetComponent<engine::Image>();
    EXPECT_EQ(fill->color, Palette(7));
    auto* plain = Find(std::string(kSwatches) + "/Color_18/Color")->GetComponent<engine::Image>();
    EXPECT_EQ(plain->GetSprite()->Name(), "swatch_default");

    EXPECT_TRUE(dressup::InitColor::_instance->done);
    // In the default colour the hair wears no mask, so the mask's sprite must be null before the
    // first tap.
    EXPECT_EQ(Worn("FrontHair")->colorId, dressup::ConstNumber::DefaultColor);
    EXPECT_EQ(Mask("FrontHair")->sprite, nullptr);

    // Measured before a tab is tapped, so that the coat tab can later be shown to bring the panel
    // back to exactly this place.
    const float hidden = PanelX();
    TapTab(BigEquipTypeID::刘海);
    EXPECT_GT(PanelX(), hidden);
    EXPECT_FLOAT_EQ(DollX(), 250) << "the doll makes room for the panel";

    TapSwatch(7);
    // One tap under the front hair tab must tint both hair parts; the tap under the back hair tab
    // further down must do the same.
    for (const char* part : {"FrontHair", "backHair"}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(Mask(part)->color, Palette(7));
        EXPECT_NE(Mask(part)->sprite, nullptr);
        EXPECT_EQ(Worn(part)->colorId, 7);
    }
    EXPECT_EQ(Mask("clothes")->sprite, nullptr);

    TapTab(BigEquipTypeID::后头发);
    EXPECT_GT(PanelX(), hidden) << "back hair keeps the panel open";
    TapSwatch(2);
    EXPECT_EQ(Mask("FrontHair")->color, Palette(2));
    EXPECT_EQ(Worn("backHair")->colorId, 2);

    // A coat goes on in the palette colour its thumbnail is drawn in, and closes the panel.
    TapTab(BigEquipTypeID::外套);
    EXPECT_FLOAT_EQ(PanelX(), hidden);
    EXPECT_FLOAT_EQ(DollX(), 0);
    engine::Node* coats = Find(std::string(kView) + "WardrobeCanvas/WardrobePanel/Pages/Page_10/Content");
    // The click below finds its cell by name, so the check on the worn record holds only if that
    // name leads to this first cell. The doll then wears the cell's own record, not a copy.
    auto* cell = coats->GetChild(0)->GetComponent<dressup::BodySmallItem>();
    const auto coat = cell->MyDataFormJson;
    ASSERT_NE(coat->colorId, dressup::ConstNumber::DefaultColor) << "every shown coat has a colour of its own";
    Click(std::string(kView) + "WardrobeCanvas/WardrobePanel/Pages/Page_10/Content/SmallEquipItem");
    EXPECT_EQ(Worn("clothes"), coat);
    EXPECT_EQ(Mask("clothes")->color, Palette(coat->colorId));
    EXPECT_EQ(Mask("clothes")->sprite->Name(), std::to_string(coat->dressupID) + "white");
    EXPECT_EQ(Mask("FrontHair")->color, Palette(2)) << "the coat leaves the hair alone";
}

}  // namespace
