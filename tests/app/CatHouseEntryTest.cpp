/*
 * Checks the way from the start view into the scene "PUX": the cat shown for the stored level,
 * what the click clears and what the scene change drops. The click empties the dress-up data at
 * once, while the scene itself changes some frames later behind the clouds, so checks stand on
 * both sides of the steps. "PUX" is registered with a small lambda, which is enough to see that it
 * was built.
 */
#include "app/StartSceneFixture.h"
#include "dressup/wardrobe/PanelManager.h"

namespace apptest {
namespace {

class CatHouseEntryTest : public StartSceneFixture {};

TEST_F(CatHouseEntryTest, TheStartViewShowsTheBestCatUpToLevelFifty) {
    struct Case {
        int stored;
        bool present;
        const char* shown;
    };
    // A missing key shows 1, 7 and 50 show themselves, and 80 is held at 50. The 0 of the first
    // row is not stored, as its key is deleted.
    const Case cases[] = {{0, false, "1"}, {7, true, "7"}, {50, true, "50"}, {80, true, "50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.present)
            engine::PlayerPrefs::SetInt("PUX_CubeMaxLv", c.stored);
        else
            engine::PlayerPrefs::DeleteKey("PUX_CubeMaxLv");
        // The scene is started again so that the view is set up from the value just stored.
        Restart();
        EXPECT_EQ(StartView().CatLevelText->GetText(), c.shown);
        // Without this check two missing sprites would compare equal below.
        ASSERT_TRUE(StartView().CatImage->GetSprite());
        EXPECT_EQ(StartView().CatImage->GetSprite(), engine::Sprite::Load(std::string("UI/Source/skin/") + c.shown));
    }
}

TEST_F(CatHouseEntryTest, TheCatButtonClearsTheDressUpDataClosesTheCloudsAndLoadsTheCatHouse) {
    bool catHouseBuilt = false;
    Open();
    // The flag separates click and load: still false right after the click, true once the clouds
    // have had 40 steps.
    engine::SceneManager::Register("PUX", [&] { catHouseBuilt = true; });
    auto& data = dressup::DataManager::Instance();
    // Each container gets an entry first, since an empty one would pass without being cleared.
    // Null values are enough, as only the containers are checked.
    data.GridEquipToTransform()[dressup::BigEquipTypeID::上衣] = engine::SceneManager::Find("Player");
    data.BodyJson().Set(1, std::make_shared<dressup::BodyJsonObject>());
    dressup::PanelManager::Instance().EquipDic_Camvas[dressup::BigEquipTypeID::上衣] = nullptr;
    dressup::ItemFactory::Instance().SaveItems.emplace_back(nullptr);
    dressup::EventManager::Instance().androidBack.push_back([] {});

    Click("CatButton");
    EXPECT_EQ(ads.bannerHidden, 1);
    EXPECT_TRUE(data.GridEquipToTransform().empty());
    EXPECT_TRUE(data.BodyJson().Empty());
    EXPECT_TRUE(dressup::PanelManager::Instance().EquipDic_Camvas.empty());
    EXPECT_TRUE(dressup::ItemFactory::Instance().SaveItems.empty());
    // EventManager goes with the click, while the absence of DataManager and ItemFactory is
    // checked only after the scene has changed.
    EXPECT_FALSE(dressup::EventManager::Exists());
    EXPECT_TRUE(app::ViewMamager::instance->AirShow_->GetNode()->ActiveSelf());
    EXPECT_FALSE(catHouseBuilt);

    Step(40);
    EXPECT_TRUE(catHouseBuilt);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "PUX");
    EXPECT_FALSE(dressup::DataManager::Exists());
    EXPECT_FALSE(dressup::ItemFactory::Exists());
    EXPECT_TRUE(app::TextManager::Exists()) << "process singletons stay";
    EXPECT_TRUE(services::AdsController::Exists());
}

TEST_F(CatHouseEntryTest, TapsWhileTheCloudsCloseReachNothingBelowThem) {
    Open();
    engine::SceneManager::Register("PUX", [] {});
    Click("CatButton");
    // No step runs between the clicks, so these two arrive while the clouds are still closing.
    Click("dressUpBtn");
    Click("roomButton");
    EXPECT_EQ(StartView().CurruntView, app::ViewType::Start);
    EXPECT_FALSE(StartView().IsBusy()) << "no view started to slide";
    EXPECT_TRUE(ads.bannerShown.empty()) << "no banner came up over the cat house";
}

TEST_F(CatHouseEntryTest, TheBannerOfTheDressingViewLeavesWithItsScene) {
    Open();
    engine::SceneManager::Register("PUX", [] {});
    Click("dressUpBtn");
    Step(30);
    ASSERT_EQ(ads.bannerShown, (std::vector<int>{2}));
    // Taken after the view has settled, so the one extra hide belongs to the scene change.
    const int hiddenBefore = ads.bannerHidden;
    engine::SceneManager::LoadScene("PUX");
    Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "PUX");
    EXPECT_EQ(ads.bannerHidden, hiddenBefore + 1);
}

}  // namespace
}  // namespace apptest
