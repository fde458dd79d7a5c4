/*
 * Loads sprites and fonts by resource path from a temporary resource folder. The fixture writes an
 * SVG, a PNG and a broken picture, and the tests check sizes, pixels, shared results, null for
 * unusable files, and the choice between system and bundled fonts. Sprites and fonts are cached in
 * static state, so the caches must be cleared whenever the files behind a path change.
 */
#include <gtest/gtest.h>

#include "platform/io/TempResources.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

using namespace engine;

namespace {

class SpriteLoadTest : public iotest::TempResources {
protected:
    SpriteLoadTest() {
        Put("SoureImage/tao/3img.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#ff0000"/></svg>)");
        auto png = Texture::Create(8, 6);
        png->SetPixel(0, 0, {0, 1, 0, 1});
        const auto bytes = png->EncodeToPNG();
        // The string is built from the byte range, so zero bytes in the PNG do not cut it short.
        Put("SoureImage/tao/4img.png", std::string(bytes.begin(), bytes.end()));
        Put("SoureImage/tao/broken.png", "not a picture");
    }
    ~SpriteLoadTest() override {
        // This runs before the base class removes the folder and restores the roots, so no later
        // test receives a picture cached from here.
        Sprite::ClearCache();
        Font::ClearCache();
    }
};

TEST_F(SpriteLoadTest, LoadsSvgAndPngByPathAtTheirOwnSize) {
    auto svg = Sprite::Load("SoureImage/tao/3img");
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->Name(), "3img");
    EXPECT_EQ(svg->PixelSize(), (Vec2{40, 20}));
    // The bounds are in world units at 100 pixels per unit: 40 / 100 = 0.4 and 20 / 100 = 0.2.
    EXPECT_EQ(svg->BoundsSize(), (Vec2{0.4f, 0.2f}));
    EXPECT_EQ(svg->GetTexture()->PixelAt(20, 10), (Color{1, 0, 0, 1}));
    // A second load of the same path returns the same object.
    EXPECT_EQ(Sprite::Load("SoureImage/tao/3img"), svg);

    auto png = Sprite::Load("SoureImage/tao/4img");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->PixelSize(), (Vec2{8, 6}));
    EXPECT_EQ(png->GetTexture()->PixelAt(0, 0), (Color{0, 1, 0, 1}));
}

TEST_F(SpriteLoadTest, MissingAndBrokenPicturesGiveNull) {
    EXPECT_EQ(Sprite::Load("SoureImage/tao/none"), nullptr);
    EXPECT_EQ(Sprite::Load("SoureImage/tao/broken"), nullptr);
    // A path that climbs out of the resource folder gives null like a missing one.
    EXPECT_EQ(Sprite::Load("../escape"), nullptr);
    EXPECT_EQ(Sprite::LoadFile("file:///no/such/file.jpg"), nullptr);
}

TEST_F(SpriteLoadTest, LoadsEveryReadablePictureOfAFolder) {
    const auto all = Sprite::LoadAll("SoureImage/tao");
    // The folder holds three files, but the broken one is skipped without failing the rest.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Name(), "3img");
    EXPECT_EQ(all[1]->Name(), "4img");
    EXPECT_TRUE(Sprite::LoadAll("SoureImage/none").empty());
}

TEST_F(SpriteLoadTest, FontNamesMapToSystemFontsUnlessTheResourcesHaveOne) {
    auto english = Font::Load("Font/EnglishFont");
    ASSERT_TRUE(english);
    EXPECT_EQ(english->File(), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_EQ(Font::Load("Font/ChineseFont")->File(), "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    EXPECT_GT(english->MeasureWidth("Hello", 20), 20);
    // Without this the next load would return the system font cached under the same name.
    Font::ClearCache();
    Put("Font/EnglishFont.ttf", "not a font");
    auto bundled = Font::Load("Font/EnglishFont");
    ASSERT_TRUE(bundled);
    EXPECT_EQ(bundled->File(), root / "Font/EnglishFont.ttf");
    // The bundled file is chosen by its presence alone. Unreadable data shows only when a size is
    // asked for, giving null and a width of 0.
    EXPECT_EQ(bundled->AtSize(20), nullptr);
    EXPECT_EQ(bundled->MeasureWidth("Hello", 20), 0);
}

}  // namespace
