/*
 * Plays the dressing view through taps on slots, tabs and swatches and follows a look from the
 * doll to its slot and back. A save leaves a JSON look and a picture for the slot, and the cases
 * compare these files with the worn ids, the hair tint and the slot's miniature. Apart from the
 * slots there is a kept look in a file of its own, which dresses the doll after a restart and
 * gives way to slot 1 when it is absent or damaged. The steps after a save or a tap let later
 * frames finish the work before a result is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dressup/data/JsonManager.h"
#include "dressup/looks/CurrentLook.h"
#include "dressup/looks/LooksFixture.h"
#include "dressup/looks/jietu.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/render/Texture.h"

namespace {

namespace fs = std::filesystem;
using dressup::BigEquipTypeID;
using dressup::SaveItem;

class SavedLooksTest : public dressuptest::LooksFixture {};

TEST_F(SavedLooksTest, SlotsUnlockOneAfterAnotherThroughVideos) {
    OpenDressingView();
    // GetState() is true for a slot that is still locked and false for an open one, so slot 1 is
    // open from the start.
    EXPECT_FALSE(Slot(1)->GetState());
    EXPECT_TRUE(Slot(2)->GetState());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LockBody"));

    TapSlot(3);
    EXPECT_FALSE(dressup::AdsTipWindow::Instance->IsOpen()) << "slot 3 waits for slot 2";

    UnlockSlot(2);
    // The opened slots are kept as one string joined with underscores: "2" after the first unlock,
    // "2_3" after the second. The price rises by 50 with each of them, from 50 to 100.
    EXPECT_EQ(engine::PlayerPrefs::GetString("LockBody"), "2");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BodySavePrice"), 50);
    EXPECT_FALSE(Slot(2)->GetState());
    EXPECT_TRUE(Slot(2)->DollDisplay()->ActiveSelf()) << "an open slot shows its doll";
    EXPECT_EQ(CountEvents("sanjian"), 1);

    UnlockSlot(3);
    EXPECT_EQ(engine::PlayerPrefs::GetString("LockBody"), "2_3");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BodySavePrice"), 100);

    // Unlocked for good: the row shows them open after a restart.
    Play();
    Step(10);
    EXPECT_FALSE(Slot(3)->GetState());
    EXPECT_NE(Slot(3)->miniature->texture, nullptr) << "an open slot without a look shows the plain doll";
    EXPECT_TRUE(Slot(4)->GetState());
}

TEST_F(SavedLooksTest, ASavedLookComesBackWithItsPictureAfterTheDollWasCleared) {
    OpenDressingView();
    UnlockSlot(2);
    TapSlot(2);
    Step(5);
    Wear(BigEquipTypeID::上衣);
    TapTab(BigEquipTypeID::刘海);
    TapSwatch(7);
    const std::vector<int> look = WornIds();
    // The tint is not part of the worn ids, so it is noted separately. The check against white
    // makes sure that the comparison after the restore cannot pass on untinted hair.
    const engine::Color tint = HairMask();
    ASSERT_NE(tint, engine::Color::White());

    Save();
    Step(10);
    // Both file names end in the slot number, so slot 2 owns BodySave2.json and BodyPng2.jpg.
    const fs::path picture = DataFolder() / "BodyPng" / "BodyPng2.jpg";
    ASSERT_TRUE(fs::exists(DataFolder() / "BodyJsonSave" / "BodySave2.json"));
    ASSERT_TRUE(fs::exists(picture));
    auto saved = engine::Texture::LoadFile(picture);
    ASSERT_NE(saved, nullptr) << "the picture is a real image";
    EXPECT_EQ(saved->Width(), 540);
    EXPECT_EQ(saved->Height(), 960);
    // The doll stands in the middle of the picture; its corners show the plain backdrop.
    EXPECT_NE(saved->PixelAt(270, 480), saved->PixelAt(5, 5));
    // The picture carries transparency in spite of its .jpg name: its centre reads back with alpha
    // 1 and its corner with alpha 0.
    EXPECT_EQ(saved->PixelAt(270, 480).a, 1) << "she is drawn solid";
    EXPECT_EQ(saved->PixelAt(5, 5).a, 0) << "and nothing around her, so the room shows through";
    EXPECT_EQ(dressup::DataManager::Instance().currentScreenPath, picture.string());
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SaveBodyLineX2"), 600);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SaveBodyLineY2"), 1000);
    auto* miniature = Slot(2)->miniature.Get();
    ASSERT_NE(miniature->texture, nullptr);
    // Point (90, 160) is (270, 480) divided by three, so both pixels show the same part of the
    // doll.
    EXPECT_EQ(miniature->texture->PixelAt(90, 160), saved->PixelAt(270, 480)) << "slot 2 shows the saved doll";
    EXPECT_EQ(miniature->texture->PixelAt(2, 2).a, 1) << "on its card's own backdrop";
    EXPECT_EQ(WornIds(), look);

    Clear();
    Step(5);
    // The doll has to differ from the saved look first, or the tap on slot 2 would prove nothing.
    EXPECT_NE(WornIds(), look);
    TapSlot(2);
    Step(5);
    EXPECT_EQ(WornIds(), look);
    EXPECT_EQ(HairMask(), tint);

    // Saving again replaces the slot's picture.
    TapSwatch(2);
    Save();
    Step(10);
    auto replaced = engine::Texture::LoadFile(picture);
    ASSERT_NE(replaced, nullptr);
    // The first picture was loaded into memory before the second save, so old and new can be
    // compared although they share one path.
    EXPECT_NE(replaced->PixelAt(270, 200), saved->PixelAt(270, 200)) << "the hair has its new colour";
    // One entry in the folder means that the second save reused the file name and left no extra
    // copy behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(DataFolder() / "BodyPng"), fs::directory_iterator{}), 1);
}

TEST_F(SavedLooksTest, SelectingAnEmptySlotLeavesNothingOfThePreviousLook) {
    OpenDressingView();
    // The ids before anything is put on serve as the baseline. They need not be empty, which is
    // why slot 1 is later expected to hold this count plus two.
    const std::vector<int> undressed = WornIds();
    Wear(BigEquipTypeID::上衣);
    Wear(BigEquipTypeID::包包);
    Save();
    Step(10);
    // Slot 2 has to be opened first, because slot 3 stays shut until then.
    UnlockSlot(2);
    UnlockSlot(3);
    TapSlot(3);
    Step(5);
    EXPECT_EQ(WornIds(), undressed);
    // Slot 3's own doll was reset with the main one: the see-through coat, nothing over her face.
    engine::Node* coat = Slot(3)->TargetRenderTextureTransform->FindChild("clothes");
    EXPECT_EQ(coat->GetComponent<engine::SpriteRenderer>()->sprite->Name(), "991img");
    TapSlot(1);
    Step(5);
    EXPECT_EQ(WornIds().size(), undressed.size() + 2) << "slot 1 kept the top and the bag";
}

TEST_F(SavedLooksTest, TheMainDollWearsSlotOneAfterStartAndTheLastLookAfterARestart) {
    OpenDressingView();
    Wear(BigEquipTypeID::上衣);
    Save();
    Step(10);
    const std::vector<int> slotOne = WornIds();

    // Without a kept look the doll wears slot 1's look two seconds after start.
    Quit();
    // Removed while the game is closed, so that nothing still running can write the file again
    // before the next start.
    fs::remove(DataFolder() / dressup::CurrentLook::kFile);
    OpenDressingView();
    EXPECT_EQ(WornIds(), slotOne);

    // What she wore when the game closed is on her again, unsaved or not.
    Wear(BigEquipTypeID::包包);
    TapTab(BigEquipTypeID::刘海);
    TapSwatch(7);
    const std::vector<int> worn = WornIds();
    const engine::Color tint = HairMask();
    Seconds(1);
    OpenDressingView();
    // Slot 1 was saved before the bag and the tint were added, so neither could have come from
    // there.
    EXPECT_EQ(WornIds(), worn);
    EXPECT_EQ(HairMask(), tint);

    // A damaged kept look is no look: she wears slot 1 again.
    Quit();
    // The JSON array breaks off inside its first object and cannot be parsed. The stream is a
    // temporary, so the file is closed at the end of this statement, before the next start reads
    // it.
    std::ofstream(DataFolder() / dressup::CurrentLook::kFile) << "[{\"dressupID\":";
    OpenDressingView();
    EXPECT_EQ(WornIds(), slotOne);
}

TEST_F(SavedLooksTest, TheLookComesBackAfterATripToTheCatHouse) {
    OpenDressingView();
    Wear(BigEquipTypeID::上衣);
    const std::vector<int> worn = WornIds();
    Tap(std::string(kView) + "WardrobeCanvas/DressupBackButton", 30);
    Tap(std::string("ViewCanvas/Views/StartView/StartContent/CatButton"));
    // A scene change takes an unknown number of frames. The loop ends at the new scene or after
    // 600 frames, and the assertion below tells the two apart.
    for (int i = 0; i < 600 && engine::SceneManager::ActiveSceneName() != "PUX"; ++i) Step();
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "PUX");
    // A newcomer meets the first-run guide there and skips it.
    Step(240);
    Tap(engine::SceneManager::Find("PUX_GameManager/Guide/jump"));
    Step(10);
    Tap(engine::SceneManager::Find("GameButton"));
    for (int i = 0; i < 600 && engine::SceneManager::ActiveSceneName() != "Start"; ++i) Step();
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Start");
    // The flag is static and may still be true from the first start. Without the reset the loop
    // below could end at once, before the scene has loaded again.
    dressup::PlayerManager::isAppear = false;
    for (int i = 0; i < 600 && !dressup::PlayerManager::isAppear; ++i) Step();
    Tap(std::string("ViewCanvas/Views/StartView/StartContent/dressUpBtn"), 20);
    // Longer than the two seconds after which the doll gets her look.
    Seconds(2.5f);
    EXPECT_EQ(WornIds(), worn);
}

TEST_F(SavedLooksTest, APictureThatCannotBeWrittenIsReportedAndKeepsTheSavedLook) {
    OpenDressingView();
    Wear(BigEquipTypeID::上衣);
    Save();
    Step(10);
    const fs::path lookFile = DataFolder() / "BodyJsonSave" / "BodySave1.json";
    std::ifstream first(lookFile);
    // The text of the good save is kept, so that the file can be compared character by character
    // after the failed one.
    const std::string saved((std::istreambuf_iterator<char>(first)), {});
    // A folder where the picture should go: the write fails like a full or locked disk.
    const fs::path picture = DataFolder() / "BodyPng" / "BodyPng1.jpg";
    // The file has to go first, since a folder cannot be created under a name that a file already
    // holds.
    fs::remove(picture);
    fs::create_directories(picture);

    // The bag makes the new look differ from the saved one, so a look file written in spite of the
    // failure would show up as changed text.
    Wear(BigEquipTypeID::包包);
    Save();
    Step(10);
    EXPECT_EQ(TipShown(), app::TextManager::Instance()(dressup::jietu::kNotSavedText));
    std::ifstream after(lookFile);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), saved);
    EXPECT_TRUE(fs::is_directory(picture));
    dressup::BodyList look;
    ASSERT_TRUE(dressup::JsonManager::Instance().ReadBodyItemJson(1, look));
    // The slot's look in memory has to match the file as well: had it taken on the bag, it would
    // hold more entries than the file.
    EXPECT_EQ(look.size(), Slot(1)->Look().size());
}

}  // namespace
