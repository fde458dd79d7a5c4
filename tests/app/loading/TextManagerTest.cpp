/*
 * Checks the text tables in two ways: the real ones against the fonts that draw them, and small
 * made-up ones against a failed read. TextManager is a singleton that reads its table for the
 * current device language, so a test sets the roots and the language before asking for the
 * instance. DropInstance forces a fresh start, whereas a mere change of language must be noticed
 * by the living instance.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/LogCapture.h"
#include "app/loading/TextManager.h"
#include "platform/device/Device.h"
#include "platform/device/LaunchOptions.h"
#include "platform/device/ToastOverlay.h"
#include "platform/io/Resources.h"
#include "platform/render/Font.h"
#include "support/CodePoints.h"
#include "support/TempFolder.h"

namespace {

using engine::SystemLanguage;

using testsupport::CodePoints;

class TextManagerTest : public ::testing::Test {
protected:
    TextManagerTest() : savedRoots_(engine::Resources::Roots()) {}
    // The instance is dropped, the roots restored and the font cache emptied, so the next test
    // does not meet texts or fonts from this one's folders.
    ~TextManagerTest() override {
        app::TextManager::DropInstance();
        engine::Resources::SetRoots(savedRoots_);
        engine::Font::ClearCache();
    }
    // The locale string stays the same for all languages, so it is the option that makes the
    // difference.
    static void UseLanguage(SystemLanguage language) {
        engine::LaunchOptions options;
        options.language = language;
        engine::Device::Configure(options, "en_US.UTF-8");
    }

private:
    std::vector<std::filesystem::path> savedRoots_;
};

// Every text of every language table, drawn with the font its language uses (the default face
// when it sets none), has a glyph for each of its characters: no text shows as empty boxes.
TEST_F(TextManagerTest, EveryLanguageDrawsAllItsTextsWithItsOwnFont) {
    engine::Resources::SetRoots({std::filesystem::path(DRESSCAT_SOURCE_DIR) / "Resources"});
    std::set<std::string> tablesCovered;
    for (const auto language : {SystemLanguage::Chinese, SystemLanguage::ChineseSimplified,
                                SystemLanguage::ChineseTraditional, SystemLanguage::English, SystemLanguage::Japanese}) {
        SCOPED_TRACE(static_cast<int>(language));
        // Without this the instance of the previous language would still be there, and the loop
        // would not test a fresh start for each one.
        app::TextManager::DropInstance();
        UseLanguage(language);
        auto& texts = app::TextManager::Instance();
        ASSERT_TRUE(texts.HaveInit);
        ASSERT_FALSE(texts.TextDictionary.empty());
        // A language without a font of its own is checked against the default face.
        const auto font = texts.CurrentFont ? texts.CurrentFont : engine::Font::Default();
        ASSERT_NE(font, nullptr);
        TTF_Font* face = font->AtSize(32);
        ASSERT_NE(face, nullptr);
        for (const auto& [number, text] : texts.TextDictionary) {
            // The text is walked by code point, not by byte, because the font is asked about whole
            // characters and the Chinese ones take several bytes each in UTF-8.
            for (const char32_t point : CodePoints(text))
                EXPECT_TRUE(TTF_GlyphIsProvided32(face, point)) << "text " << number << " U+" << std::hex
                                                                << static_cast<unsigned>(point) << " in " << font->Name();
        }
        EXPECT_EQ(engine::ToastOverlay::ChosenFont(), texts.CurrentFont) << "toasts are drawn in the same face";
        // One text that differs between the tables serves as the mark of each table. The five
        // languages must yield three different marks, so some of them share a table.
        tablesCovered.insert(texts.TextDictionary.at(100101));
    }
    EXPECT_EQ(tablesCovered.size(), 3u) << "the three tables were all drawn";
}

TEST_F(TextManagerTest, ATableThatCannotBeReadIsNotReadAgainUntilTheLanguageChanges) {
    const auto root = testsupport::MakeTempFolder("dresscat-texts");
    // The first row is well formed, but the line after it spoils the whole table: even text 1 then
    // comes back empty.
    std::ofstream(root / "language_English.txt") << "[\n{\"Number\":1,\"text\":\"one\"},\nnot a row\n]";
    std::ofstream(root / "language_Chinese.txt") << "[\n{\"Number\":1,\"text\":\"一\"}\n]";
    engine::Resources::SetRoots({root});
    UseLanguage(SystemLanguage::English);
    app::TextManager::DropInstance();
    {
        apptest::LogCapture log;
        EXPECT_EQ(app::TextManager::Instance()(1), "");
        EXPECT_TRUE(log.Contains("Text init faild"));
    }
    {
        // A second capture starts here, so it holds only what the repeated lookups log and not the
        // messages of the first, failed read.
        apptest::LogCapture log;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(app::TextManager::Instance()(1), "");
        EXPECT_FALSE(log.Contains("does not hold a record")) << "the broken table was read again";
        EXPECT_FALSE(log.Contains("Text init faild"));
    }
    // There is no DropInstance here: the same instance has to see the new language and read its
    // table, although the last read failed.
    UseLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(app::TextManager::Instance()(1), "一");
    std::filesystem::remove_all(root);
}

}  // namespace
