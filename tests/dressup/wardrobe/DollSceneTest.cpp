/*
 * Builds the dressing view with the real view builder while the catalogue is empty, and checks
 * that its doll is complete all the same. The permanent parts must already hold their records, and
 * a colour change sent through the event hub must reach the front hair. The base fixture's own
 * doll exists beside this one, so the checks go through sceneDoll.
 */
#include <gtest/gtest.h>

#include "root/start/StartSceneParts.h"
#include "root/views/DressViewBuilder.h"
#include "app/views/UiBuild.h"
#include "dressup/data/EventManager.h"
#include "dressup/wardrobe/DollFixture.h"
#include "platform/ui/Canvas.h"

using namespace dressup;
using dressuptest::DollFixture;

namespace {

// The dressing view's own doll, built before the catalogue is loaded, as the scene does.
class DollSceneTest : public DollFixture {
protected:
    void SetUp() override {
        DollFixture::SetUp();
        // Emptied after the base set-up has filled it and before the view is built, so the parts'
        // records cannot come from the catalogue.
        Catalogue().Clear();
        engine::Node* canvas = engine::Node::Create("ViewCanvas");
        canvas->AddComponent<engine::Canvas>();
        sceneDoll = app::DressViewBuilder::Build(app::ui::Stretched("Views", canvas)->GetNode(), 1080, parts).doll;
    }
    app::StartSceneParts parts;
    engine::Node* sceneDoll = nullptr;
};

TEST_F(DollSceneTest, PermanentPartsHoldTheirTableRecordsAndTheTintedOnesAColourController) {
    struct Case {
        const char* part;
        short id;
        BigEquipTypeID category;
        bool tinted;
    };
    for (const Case& c : {Case{"body", 1001, BigEquipTypeID::身体, false}, Case{"backHair", 990, BigEquipTypeID::后头发, true},
                          Case{"clothes", 991, BigEquipTypeID::外套, true},
                          Case{"FrontHair", 899, BigEquipTypeID::刘海, true}}) {
        SCOPED_TRACE(c.part);
        BodyItem* part = Part(sceneDoll, c.part);
        ASSERT_NE(part, nullptr);
        ASSERT_NE(part->myJsonObject, nullptr);
        EXPECT_EQ(part->myJsonObject->dressupID, c.id);
        EXPECT_EQ(part->myJsonObject->BigEquipTypeID, c.category);
        EXPECT_EQ(sceneDoll->FindChild(c.part)->GetComponent<BodyColorCtr>() != nullptr, c.tinted);
    }

    // The palette is still there, as just the catalogue was cleared: colour id 7 gives 3366CC.
    EventManager::Instance().BodyColorChange(BigEquipTypeID::刘海, 7, false);
    EXPECT_EQ(Renderer(sceneDoll, "FrontHair/white")->color, Palette(0x3366CC));
}

}  // namespace
