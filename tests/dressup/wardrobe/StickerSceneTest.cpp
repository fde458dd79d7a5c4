/*
 * Plays one long session with the text sticker in the real dressing view, using injected pointer
 * and text input, and reads the results from the FontItem singleton and the scene nodes. SetUp
 * opens the view and its tab, and the helpers advance frames after their input so that checks see
 * the handled state. The single test builds up state: each block starts from the font, text,
 * position and turn that the block before it left, so the blocks depend on their order.
 */
#include <gtest/gtest.h>

#include "dressup/wardrobe/DressingViewFixture.h"
#include "dressup/wardrobe/FontButton.h"
#include "dressup/wardrobe/FontItem.h"

namespace {

using dressup::BigEquipTypeID;
using dressup::FontItem;

constexpr const char* kContent = "StickerCanvas/StickerLayer/FontItem/Content";

// The text sticker: a style button shows it, the player types, moves and turns it.
class StickerSceneTest : public dressuptest::DressingViewFixture {
protected:
    void SetUp() override {
        OpenDressingView();
        TapTab(BigEquipTypeID::字体);
    }
    void PressStyle(int type) {
        Click(std::string(kWardrobe) + "Pages/Page_-2/Content/FontButton_" + std::to_string(type));
        Step();
    }
    void Type(const std::string& text) {
        engine::Input::InjectText(text);
        Step();
    }
    // Moves in eight equal parts with a frame after each, so the sticker sees a gradual drag
    // rather than one jump. The last move, 8/8, already lands on the release point.
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        engine::Input::InjectPointerDown(from);
        Step();
        for (int i = 1; i <= 8; ++i) {
            engine::Input::InjectPointerMove(engine::Vec2::Lerp(from, to, static_cast<float>(i) / 8));
            Step();
        }
        engine::Input::InjectPointerUp(to);
        Step(2);
    }
    // Dereferences the singleton unchecked, so the dressing view must be open, as SetUp leaves it.
    static FontItem& Sticker() { return *FontItem::_instance; }
};

TEST_F(StickerSceneTest, StylesSetFontAndTextTypingMovingAndTurningKeepThemAndAnyTextIsKeptPrintable) {
    EXPECT_FALSE(Find(kContent)->ActiveSelf()) << "no sticker until a style is chosen";
    PressStyle(2);
    ASSERT_TRUE(Find(kContent)->ActiveInHierarchy());
    EXPECT_EQ(Sticker().myFontJsonObejct.fontName, "SerifFont");
    EXPECT_EQ(Sticker().fontText->font->Name(), "Font/SerifFont");
    EXPECT_EQ(Sticker().inputField->GetText(), "Lovely");

    // The click comes before typing; the new text is then appended to the style's own, "Lovely"
    // plus " day".
    Click(kContent);
    Type(" day");
    EXPECT_EQ(Sticker().myFontJsonObejct.saveText, "Lovely day");

    const engine::Vec2 centre = ScreenCentre(Find(kContent));
    Drag(centre, centre + engine::Vec2{60, 40});
    EXPECT_GT(Sticker().myFontJsonObejct.xPos, 0);
    EXPECT_GT(Sticker().myFontJsonObejct.yPos, 120);
    // The drag has shifted the sticker, so its centre is measured again: the turn is taken around
    // the new centre.
    const engine::Vec2 moved = ScreenCentre(Find(kContent));
    const engine::Vec2 handle = ScreenCentre(Find(std::string(kContent) + "/Turn"));
    const engine::Vec2 arm = handle - moved;
    // Turning (x, y) by 90 degrees anticlockwise gives (-y, x); an arm of (50, -30) would end at
    // (30, 50).
    Drag(handle, moved + engine::Vec2{-arm.y, arm.x});  // a quarter turn anticlockwise
    EXPECT_NEAR(Sticker().myFontJsonObejct.zRot, 90, 3);
    EXPECT_NEAR(Find(kContent)->LocalEulerAngles().z, Sticker().myFontJsonObejct.zRot, 0.01);

    PressStyle(1);
    EXPECT_EQ(Sticker().fontText->font->Name(), "Font/ChineseFont");
    EXPECT_EQ(Sticker().inputField->GetText(), "好可爱");
    EXPECT_FLOAT_EQ(Sticker().myFontJsonObejct.zRot, 0) << "the style's own turn";
    EXPECT_GT(Sticker().myFontJsonObejct.xPos, 0) << "the sticker stays where it was put";

    Click(std::string(kContent) + "/Delete");
    EXPECT_FALSE(Find(kContent)->ActiveSelf());

    PressStyle(0);
    Click(kContent);
    struct Case {
        const char* name;
        std::string typed;
        std::string kept;
    };
    const std::string many(10000, 'a');
    // The private-use character U+F0000 is dropped, while the emoji stays. In the control case the
    // literal is split after \x01 because "\x01c" would be read as the single byte 0x1C. In the
    // broken case \xC3 lacks its continuation byte, so it goes alone and the "(" after it is kept.
    const Case cases[] = {
        {"emoji", "hi \xF0\x9F\x98\x80!", "hi \xF0\x9F\x98\x80!"},
        {"no font draws it", "x\xF3\xB0\x80\x80y", "xy"},
        {"chinese", "你好", "你好"},
        {"control", "a\tb\x01" "c\x7F\r\n", "abc"},
        {"broken utf-8", "ok\xC3(\xFF", "ok("},
        {"ten thousand", many, std::string(FontItem::kMaxCharacters, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before each case, since typing appends and leftovers would count towards the
        // limit.
        Sticker().inputField->SetText("");
        Type(c.typed);
        EXPECT_EQ(Sticker().inputField->GetText(), c.kept);
        Step(2);
    }
    dressup::FontJsonObejct saved;
    saved.fontName = "BoldFont";
    // 10001 characters with an unprintable one in front: it must not use up a place, so the full
    // limit of letters remains.
    saved.saveText = "\x02" + many;
    Sticker().ChangeToSaveData(saved);
    EXPECT_EQ(Sticker().inputField->GetText(), std::string(FontItem::kMaxCharacters, 'a')) << "a saved text too";

    Sticker().inputField->SetText("");
    Type("Hi 你好");
    EXPECT_EQ(Sticker().fontText->font->Name(), "Font/ChineseFont") << "English letters' font lacks Chinese";
    EXPECT_TRUE(Screenshot("sticker_mixed.png"));
}

}  // namespace
