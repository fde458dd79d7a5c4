/*
 * Checks the stack of close actions behind the back key, and how the store opens and closes in the
 * start scene. Registering a back button puts its action on EventManager's androidBack, and a
 * press of the back key runs the latest action and takes it off. Each test begins with the start
 * scene open.
 */
#include "app/StartSceneFixture.h"
#include "app/views/ReturnButton.h"

namespace apptest {
namespace {

class BackStackTest : public StartSceneFixture {
protected:
    void SetUp() override { Open(); }

    // A back button whose close action shows `marker`.
    app::ReturnButton* ButtonShowing(const char* marker) {
        engine::Node* shown = engine::Node::Create(marker);
        // The marker starts hidden, so Shown turns true only through the button's close action.
        shown->SetActive(false);
        auto* button = engine::Node::Create(std::string(marker) + "Back")->AddComponent<app::ReturnButton>();
        button->disObject = shown;
        return button;
    }
    static bool Shown(const char* marker) { return engine::SceneManager::Find(marker)->ActiveSelf(); }
    static engine::CanvasGroup& StoreGroup() {
        return *app::ViewMamager::instance->StoreView_->GetComponent<engine::CanvasGroup>();
    }
};

// Registered as First, Second, the actions run as Second, First. The third press meets an empty
// stack and must leave the start view in place.
TEST_F(BackStackTest, TheBackKeyClosesTheLatestPanelFirstAndAnEmptyStackDoesNothing) {
    ButtonShowing("First")->Register();
    ButtonShowing("Second")->Register();
    PressBack();
    EXPECT_TRUE(Shown("Second"));
    EXPECT_FALSE(Shown("First"));
    Step();
    PressBack();
    EXPECT_TRUE(Shown("First"));
    EXPECT_TRUE(dressup::EventManager::Instance().androidBack.empty());
    Step();
    PressBack();
    Step();
    EXPECT_EQ(StartView().CurruntView, app::ViewType::Start);
}

TEST_F(BackStackTest, ADestroyedButtonsCloseActionIsSkippedQuietly) {
    app::ReturnButton* gone = ButtonShowing("Gone");
    gone->Register();
    // DestroyImmediate removes the node within the call, so the stack still holds an action whose
    // button is gone when the key is pressed.
    engine::Object::DestroyImmediate(gone->GetNode());
    PressBack();
    EXPECT_TRUE(dressup::EventManager::Instance().androidBack.empty());
}

TEST_F(BackStackTest, JumpToDressSwitchesToTheDressingViewOnTheNextFrame) {
    app::ViewMamager::instance->JumpToDress = true;
    PressBack();
    // The key press alone changes neither view nor flag; the next frame clears the flag and starts
    // the move to the dressing view.
    EXPECT_EQ(StartView().CurruntView, app::ViewType::Start);
    EXPECT_TRUE(app::ViewMamager::instance->JumpToDress);
    Step();
    EXPECT_FALSE(app::ViewMamager::instance->JumpToDress);
    EXPECT_EQ(StartView().CurruntView, app::ViewType::Dress);
    EXPECT_TRUE(StartView().IsBusy());
}

TEST_F(BackStackTest, TheStoreOpensOnItsSuitListAndItsCloseButtonClosesIt) {
    app::StoreView& store = *app::ViewMamager::instance->StoreView_;
    // Sets up what opening must undo: the room tab is chosen, and the suit list gets eight entries
    // so that it is long enough to scroll and is then moved away from its start.
    store.roomToggle->SetIsOn(true);
    for (int i = 0; i < 8; ++i)
        engine::RectTransform::CreateNode("Suit", store.shopScroll->content->GetNode())->SetSizeDelta({420, 520});
    Step();
    store.shopScroll->SetVerticalNormalizedPosition(0);
    // The recording back end does not clear this flag as MediationAds does, so one click can count
    // two interstitials.
    services::MonoHelper::Instance()->CanPlayChaP = true;

    Click("shopButton");
    // The store's chance, and the room tab's as it switches off.
    EXPECT_EQ(ads.interstitials, 2);
    EXPECT_EQ(ads.bannerHidden, 1);
    EXPECT_TRUE(store.shopToggle->IsOn());
    EXPECT_FALSE(store.roomToggle->IsOn());
    EXPECT_TRUE(store.shopScroll->GetNode()->ActiveSelf());
    EXPECT_FALSE(store.roomScroll->GetNode()->ActiveSelf());
    // Gives the fade time to finish before alpha is compared with its final value.
    Step(30);
    EXPECT_FLOAT_EQ(store.shopScroll->VerticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(StoreGroup().alpha, 1);
    EXPECT_TRUE(StoreGroup().blocksRaycasts);
    EXPECT_EQ(dressup::EventManager::Instance().androidBack.size(), 1u);

    Click("CloseButton");
    Step(30);
    EXPECT_FLOAT_EQ(StoreGroup().alpha, 0);
    // Alpha alone is not enough: an invisible store that still blocks raycasts would swallow the
    // click on the button below it.
    EXPECT_FALSE(StoreGroup().blocksRaycasts);
    EXPECT_TRUE(dressup::EventManager::Instance().androidBack.empty());
    Click("dressUpBtn");
    EXPECT_EQ(StartView().CurruntView, app::ViewType::Dress) << "the closed store lets the pointer through";
}

}  // namespace
}  // namespace apptest
