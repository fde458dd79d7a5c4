/*
 * Checks which folder shared pictures go to and that a new picture gets a free name. The fixture
 * points HOME and the XDG variables into a temporary folder, and the tests then change the
 * variables, the user-dirs.dirs file or the data folder step by step. Each step builds on the one
 * before, so the order of the checks inside a test matters. Folder() has to see each change at
 * once, without a restart.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/device/SharedPictures.h"
#include "platform/io/DataFolder.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::SharedPictures;

// A home of its own: the XDG variables point into a throw-away folder and come back afterwards.
class SharedPicturesTest : public ::testing::Test {
protected:
    SharedPicturesTest() : home_(testsupport::MakeTempFolder("dresscat-pictures")) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The optional keeps a variable that was not set apart from one set to an empty text,
            // so the destructor can restore either state exactly.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            // All four are cleared first, so that a pictures or config folder of the person
            // running the tests cannot influence the result.
            unsetenv(name);
        }
        setenv("HOME", home_.c_str(), 1);
        setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
        // Comes after the variables are set, so that a default taken from them lies inside home_.
        // The destructor keeps the same order with the old values.
        engine::DataFolder::ResetToDefault();
    }
    ~SharedPicturesTest() override {
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name, value->c_str(), 1);
            else unsetenv(name);
        }
        engine::DataFolder::ResetToDefault();
        std::error_code ec;
        fs::remove_all(home_, ec);
    }
    // Opening the stream empties the file, so each call replaces the previous setting. The file
    // goes into .config under HOME because XDG_CONFIG_HOME is unset.
    void UserDirs(const std::string& line) {
        fs::create_directories(home_ / ".config");
        std::ofstream(home_ / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n" << line << "\n";
    }

    // A variable that a test sets must be listed here, or its change would leak into later tests.
    static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"};
    fs::path home_;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(SharedPicturesTest, ThePlayersPicturesFolderWhenKnownElseTheDataFolder) {
    EXPECT_EQ(SharedPictures::Folder(), engine::DataFolder::Path() / "SharedPictures") << "no pictures folder known";

    UserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"");
    EXPECT_EQ(SharedPictures::Folder(), home_ / "Bilder" / "dresscat");

    // An entry that names the home folder itself means there is no pictures folder, so nothing may
    // be put straight into the home.
    UserDirs("XDG_PICTURES_DIR=\"$HOME/\"");
    EXPECT_EQ(SharedPictures::Folder(), engine::DataFolder::Path() / "SharedPictures") << "a switched-off folder";

    // The file still holds the switched-off entry at this point, so this also shows that the
    // variable outranks the file.
    setenv("XDG_PICTURES_DIR", (home_ / "Photos").c_str(), 1);
    EXPECT_EQ(SharedPictures::Folder(), home_ / "Photos" / "dresscat");

    // A data folder of its own (--data-dir, a test) keeps the whole run inside it.
    engine::DataFolder::SetPath(home_ / "elsewhere");
    EXPECT_EQ(SharedPictures::Folder(), home_ / "elsewhere" / "SharedPictures");
}

TEST_F(SharedPicturesTest, ANewPictureNeverReplacesAnOlderOneOfTheSameName) {
    const fs::path first = SharedPictures::WriteNew("20260301150000", ".jpg", "one");
    const fs::path second = SharedPictures::WriteNew("20260301150000", ".jpg", "two");
    EXPECT_EQ(first.filename(), "20260301150000.jpg");
    // The number goes before the extension and starts at 2, as the first picture has none.
    EXPECT_EQ(second.filename(), "20260301150000_2.jpg");
    std::ifstream in(first);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "one");

    // A file where the folder should be: nothing can be written, and it says so.
    engine::DataFolder::SetPath(home_ / "blocked");
    std::ofstream(home_ / "blocked" / "SharedPictures") << "not a folder";
    EXPECT_TRUE(SharedPictures::WriteNew("x", ".jpg", "three").empty());
}

}  // namespace
