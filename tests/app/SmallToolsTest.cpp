#include <fstream>

#include "app/StartSceneFixture.h"
#include "app/views/ResourcesManager.h"
#include "app/views/SmallTools.h"
#include "platform/device/DeviceTools.h"
#include "platform/device/SharedPictures.h"
#include "platform/device/ToastOverlay.h"

namespace apptest {
namespace {

class SmallToolsTest : public StartSceneFixture {
protected:
    void SetUp() override { Open(); }
};

TEST_F(SmallToolsTest, LocalisedPicturesComeFromTheChineseSetOnlyForChineseAndSimplifiedChinese) {
    const struct {
        int language;
        const char* folder;
    } cases[] = {{6, "Cn"}, {40, "Cn"}, {41, "En"}, {10, "En"}};
    for (const auto& c : cases) {
        app::TextManager::Instance().CurruntLanguage = c.language;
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
    std::ofstream(picture, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    tools.ShareSprite(picture.string(), "dresscat", "https://example.org");
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / engine::SharedPictures::kDataSubfolder / "look.png"));
    tools.ShareSprite((DataFolder() / "missing.png").string(), "dresscat", "");
}

}  // namespace
}  // namespace apptest
