/*
 * Exercises the picture lookup by language, the toast and the copying of a shared picture, without
 * loading a scene. The fixture points the process-wide resource roots and data folder at its own
 * places and puts them back afterwards. The tools are reached through their singletons, which are
 * dropped on both sides of a test so that none carries state over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/loading/TextManager.h"
#include "app/views/ResourcesManager.h"
#include "app/views/SmallTools.h"
#include "platform/core/App.h"
#include "platform/core/SingletonScopes.h"
#include "platform/device/DeviceTools.h"
#include "platform/device/SharedPictures.h"
#include "platform/device/ToastOverlay.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/world/Graphics.h"
#include "support/TempFolder.h"

namespace apptest {
namespace {

// The tools on a headless app with the game's pictures and a throw-away data folder; no scene.
class SmallToolsTest : public ::testing::Test {
protected:
    // The app already exists when this body runs, as members are initialised first. The folder and
    // roots are set before the graphics and resources are installed. The old roots are saved in
    // the initialiser list, before SetRoots replaces them.
    SmallToolsTest() : savedRoots_(engine::Resources::Roots()), folder_(testsupport::MakeTempFolder("dresscat-tools")) {
        engine::SingletonScopes::DropAll();
        engine::DataFolder::SetPath(folder_);
        engine::Resources::SetRoots({std::filesystem::path(DRESSCAT_SOURCE_DIR) / "Resources",
                                     std::filesystem::path(DRESSCAT_GENERATED_RESOURCES)});
        engine::GraphicsOptions graphics;
        graphics.audio = false;
        installed_ = engine::Graphics::Install(*app_, graphics);
        engine::Resources::Install(*app_);
    }
    // The app goes first, then the singletons, and the data folder is deleted only after nothing
    // here points to it. The error code keeps a failed delete from throwing out of the destructor.
    ~SmallToolsTest() override {
        app_.reset();
        engine::SingletonScopes::DropAll();
        engine::DataFolder::ResetToDefault();
        engine::Resources::SetRoots(savedRoots_);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // A constructor cannot use ASSERT, so the result of the install is kept there and checked
    // here, which stops the test body from running without graphics.
    void SetUp() override { ASSERT_TRUE(installed_); }

    std::filesystem::path DataFolder() const { return folder_; }

private:
    std::unique_ptr<engine::App> app_ = std::make_unique<engine::App>();
    std::vector<std::filesystem::path> savedRoots_;
    std::filesystem::path folder_;
    bool installed_ = false;
};

TEST_F(SmallToolsTest, LocalisedPicturesComeFromTheChineseSetOnlyForChineseAndSimplifiedChinese) {
    const struct {
        int language;
        const char* folder;
    } cases[] = {{6, "Cn"}, {40, "Cn"}, {41, "En"}, {10, "En"}};
    for (const auto& c : cases) {
        // The same singletons serve all four rows, so the folder has to follow the language at
        // each lookup. 41, Traditional Chinese, gets the English set.
        app::TextManager::Instance().CurruntLanguage = c.language;
        // Equality works here only because loading the same path twice gives the same sprite.
        EXPECT_EQ(app::ResourcesManager::Instance().LoadImage("logo"),
                  engine::Sprite::Load(std::string("MultiLeaguageUI/") + c.folder + "/logo"))
            << c.language;
    }
    EXPECT_EQ(app::ResourcesManager::Instance().LoadImage("no such picture"), nullptr);
}

TEST_F(SmallToolsTest, ToastsShowInGameAndSharedPicturesAreCopiedForSharing) {
    app::SmallTools& tools = app::SmallTools::Instance();
    EXPECT_EQ(&tools, &app::SmallTools::Instance());
    tools.ShowToast("Photo saved to your album", 0);
    EXPECT_TRUE(engine::ToastOverlay::Instance().IsShowing());
    EXPECT_EQ(engine::ToastOverlay::Instance().CurrentText(), "Photo saved to your album");

    const auto picture = DataFolder() / "look.png";
    const auto png = engine::Texture::Create(4, 4)->EncodeToPNG();
    // The stream is a temporary that closes at the end of this statement, so the whole picture is
    // on disk before ShareSprite is called.
    std::ofstream(picture, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    tools.ShareSprite(picture.string(), "dresscat", "https://example.org");
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / engine::SharedPictures::kDataSubfolder / "look.png"));
    // Nothing is asserted about the result: a missing picture must simply not bring the test down.
    tools.ShareSprite((DataFolder() / "missing.png").string(), "dresscat", "");
}

}  // namespace
}  // namespace apptest
