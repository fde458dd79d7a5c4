/*
 * Takes pictures in the dressing view and the room, then checks both the files on disk and the
 * state of the screen around them. A photo hides the controls, is written under the data folder,
 * leaves its path in DataManager and shows a preview or a tip. The tests read that path, load the
 * file back and make sure that the controls and the doll return to where they were. They also
 * cover a write that fails and the clearing of saved screenshots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "dressup/looks/LooksFixture.h"
#include "dressup/looks/JieTuItem.h"
#include "dressup/looks/SharePic.h"
#include "dressup/looks/jietu.h"
#include "platform/device/SharedPictures.h"
#include "platform/render/Texture.h"
#include "support/FakeOpener.h"

namespace {

namespace fs = std::filesystem;

// A desktop opener that writes down what it was asked to open.
class CaptureTest : public dressuptest::LooksFixture {
protected:
    // What the opener was last asked to open, once it ran.
    std::string Opened() { return opener_.TakeOpened(); }
    // The base fixture is constructed before this member, so DataFolder can already be used here.
    testsupport::FakeOpener opener_{DataFolder() / "opener"};

    void TapPhoto(const char* button) { Tap(std::string(kWardrobe) + button, 5); }
    void ClosePreview(const char* preview) { Tap(std::string(kView) + "PhotoCanvas/" + preview + "/CloseButton", 5); }
};

TEST_F(CaptureTest, PhotosAreTimeNamedPreviewedSharedAndNeverReplaceEachOther) {
    OpenDressingView();
    TapPhoto("HeadPhoto");
    // Copied, because the next photo overwrites the current path and the two names are compared
    // below.
    const std::string first = dressup::DataManager::Instance().currentScreenPath;
    const fs::path folder = DataFolder() / engine::SharedPictures::kDataSubfolder;
    EXPECT_EQ(fs::path(first).parent_path(), folder);
    // The name is fourteen digits, date then time down to the second, such as 20260301150000.jpg.
    EXPECT_TRUE(std::regex_match(fs::path(first).filename().string(), std::regex(R"(\d{14}\.jpg)"))) << first;
    auto picture = engine::Texture::LoadFile(first);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 540);
    EXPECT_EQ(picture->Height(), 540);
    EXPECT_TRUE(dressup::jietu::_instance->TouBG->ActiveSelf());
    EXPECT_FALSE(dressup::jietu::_instance->BodyBG->ActiveSelf());
    EXPECT_NE(dressup::jietu::_instance->TouRawImage->texture, nullptr);

    Tap(std::string(kView) + "PhotoCanvas/TouBG/ShareButton", 5);
    EXPECT_EQ(Opened(), first) << "the photo itself is shared";

    ClosePreview("TouBG");
    // Both files have to exist in the end. Two shots within one second would share a time stamp,
    // and without a distinct name the second would replace the first.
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
    // The wardrobe is hidden while the preview is up, and closing the preview with the back key
    // has to show it again.
    EXPECT_FALSE(engine::SceneManager::Find(std::string(kView) + "WardrobeCanvas")->ActiveSelf());

    PressBack();
    EXPECT_FALSE(dressup::jietu::_instance->BodyBG->ActiveSelf()) << "the back key closes the preview";
    EXPECT_TRUE(engine::SceneManager::Find(std::string(kView) + "WardrobeCanvas")->ActiveSelf());
    // The doll has to be back at her usual place in the dressing view, or she would stay where the
    // body photo put her.
    EXPECT_EQ(dressup::PlayerManager::Instance->PlayerTransform->LocalPosition(), (engine::Vec3{0, 250, 0}));
}

TEST_F(CaptureTest, TheRoomsPhotoIsSavedWithoutItsButtonsAndTheButtonsComeBack) {
    Play();
    Tap(std::string("ViewCanvas/Views/StartView/StartContent/roomButton"), 60);
    // Read before the photo, so that the check at the end compares exact positions and notices
    // even a small shift.
    const engine::Vec3 doll = dressup::PlayerManager::Instance->PlayerTransform->LocalPosition();
    Tap(std::string("ViewCanvas/Views/RoomView/RoomCanvas/RoomPhoto"), 5);
    auto photo = engine::Texture::LoadFile(dressup::DataManager::Instance().currentScreenPath);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Height(), 960);
    EXPECT_TRUE(engine::SceneManager::Find("ViewCanvas/Views/RoomView/RoomCanvas")->ActiveSelf());
    EXPECT_EQ(TipShown(), app::TextManager::Instance()(dressup::JieTuItem::kSavedToAlbumText));
    EXPECT_EQ(dressup::PlayerManager::Instance->PlayerTransform->LocalPosition(), doll) << "the doll stays where she was";
}

TEST_F(CaptureTest, APhotoThatCannotBeWrittenIsReportedAndShowsNoPreview) {
    OpenDressingView();
    // A file where the pictures folder should be, like a disk that refuses the write.
    std::ofstream(DataFolder() / engine::SharedPictures::kDataSubfolder) << "not a folder";
    TapPhoto("HeadPhoto");
    EXPECT_EQ(TipShown(), app::TextManager::Instance()(dressup::jietu::kNotSavedText));
    EXPECT_FALSE(dressup::jietu::_instance->TouBG->ActiveSelf());
    // No path may be left behind, since sharing would otherwise point to a picture that does not
    // exist.
    EXPECT_TRUE(dressup::DataManager::Instance().currentScreenPath.empty());
    EXPECT_TRUE(engine::SceneManager::Find(std::string(kView) + "WardrobeCanvas")->ActiveSelf()) << "the player is not left without buttons";
}

TEST_F(CaptureTest, AScreenShareIsWrittenToTheDataFolderAndClearedWithTheOtherScreenshots) {
    OpenDressingView();
    auto* share = engine::SceneManager::Find("jietu")->GetComponent<dressup::SharePic>();
    // Called on the component directly, not through a button, and given three frames before the
    // file is read.
    share->Screenshot();
    Step(3);
    const fs::path file = share->LastFile();
    EXPECT_EQ(file.parent_path(), DataFolder());
    EXPECT_TRUE(std::regex_match(file.filename().string(), std::regex(R"(\d\d-\d\d-\d{4}_\d\d:\d\d:\d\d_screenshot\.png)")))
        << file;
    auto screen = engine::Texture::LoadFile(file);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Width(), 540);
    // What is opened is a copy with the same file name in the pictures subfolder, not the file in
    // the data folder. That is why the copy can outlive the clearing below.
    EXPECT_EQ(Opened(), (DataFolder() / engine::SharedPictures::kDataSubfolder / file.filename()).string());

    dressup::SharePic::Clear_SavedScreenShots();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::exists(DataFolder() / engine::SharedPictures::kDataSubfolder / file.filename()))
        << "only pictures directly in the data folder go";
}

TEST_F(CaptureTest, ShotNamesUseTheTwentyFourHourClock) {
    engine::LocalDateTime morning{2026, 3, 1, 3, 0, 0};
    engine::LocalDateTime afternoon{2026, 3, 1, 15, 0, 0};
    // A 12-hour clock would write 03 for both hours, and photos taken at 3:00 and 15:00 would get
    // the same name.
    EXPECT_EQ(dressup::jietu::ShotName(morning), "20260301030000");
    EXPECT_EQ(dressup::jietu::ShotName(afternoon), "20260301150000");
}

}  // namespace
