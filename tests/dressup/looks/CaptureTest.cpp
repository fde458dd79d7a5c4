#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "dressup/looks/LooksFixture.h"
#include "dressup/looks/jietu.h"
#include "platform/device/SharedPictures.h"
#include "platform/render/Texture.h"

namespace {

namespace fs = std::filesystem;

class CaptureTest : public dressuptest::LooksFixture {
protected:
    void TapPhoto(const char* button) { Tap(std::string(kWardrobe) + button, 5); }
    void ClosePreview(const char* preview) { Tap(std::string(kView) + "PhotoCanvas/" + preview + "/CloseButton", 5); }
};

TEST_F(CaptureTest, HeadPhotosAreTimeNamedSquarePicturesThatNeverReplaceEachOther) {
    OpenDressingView();
    TapPhoto("HeadPhoto");
    const std::string first = dressup::DataManager::Instance().currentScreenPath;
    const fs::path folder = DataFolder() / engine::SharedPictures::kDataSubfolder;
    EXPECT_EQ(fs::path(first).parent_path(), folder);
    EXPECT_TRUE(std::regex_match(fs::path(first).filename().string(), std::regex(R"(\d{14}\.jpg)"))) << first;
    auto picture = engine::Texture::LoadFile(first);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 540);
    EXPECT_EQ(picture->Height(), 540);
    EXPECT_TRUE(dressup::jietu::_instance->TouBG->ActiveSelf());
    EXPECT_FALSE(dressup::jietu::_instance->BodyBG->ActiveSelf());
    EXPECT_NE(dressup::jietu::_instance->TouRawImage->texture, nullptr);

    ClosePreview("TouBG");
    TapPhoto("HeadPhoto");
    const std::string second = dressup::DataManager::Instance().currentScreenPath;
    EXPECT_NE(second, first) << "a second photo in the same second gets a name of its own";
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));

    ClosePreview("TouBG");
    TapPhoto("BodyPhoto");
    auto body = engine::Texture::LoadFile(dressup::DataManager::Instance().currentScreenPath);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Height(), 960);
    EXPECT_TRUE(dressup::jietu::_instance->BodyBG->ActiveSelf());
}

TEST_F(CaptureTest, ShotNamesUseTheTwentyFourHourClock) {
    engine::LocalDateTime morning{2026, 3, 1, 3, 0, 0};
    engine::LocalDateTime afternoon{2026, 3, 1, 15, 0, 0};
    EXPECT_EQ(dressup::jietu::ShotName(morning), "20260301030000");
    EXPECT_EQ(dressup::jietu::ShotName(afternoon), "20260301150000");
}

}  // namespace
