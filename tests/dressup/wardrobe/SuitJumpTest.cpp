/*
 * Checks where the use button of an unlocked suit leads, for room suits (dressType 1) and wardrobe
 * suits (dressType 0), from several starting views. Each case opens the start scene again, slides
 * to its first view, adds a suit card, opens the store and presses the card's button. The fixed
 * numbers of frames between these steps let the slides and windows finish before the state is
 * read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/StartSceneFixture.h"
#include "app/views/StoreView.h"
#include "dressup/data/Archive.h"
#include "dressup/data/TaoJsonObject.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/wardrobe/TaoItem.h"

namespace {

using app::ViewType;

// The use button of an unlocked suit that is not worn from the store: it closes the store and
// slides to where the suit is used.
class SuitJumpTest : public apptest::StartSceneFixture {
protected:
    // The recorded count equals the one video needed, and it is stored before the card is made, so
    // the card starts unlocked. The factory appends, so the last entry is the new card.
    dressup::TaoItem* UnlockedCard(int packageId, short dressType) {
        auto suit = std::make_shared<dressup::TaoJsonObject>();
        suit->packageId = packageId;
        suit->dressType = dressType;
        suit->AdvUnlockNum = 1;
        dressup::Archive::SetPackageAdsTimes(std::to_string(packageId), 1);
        dressup::ItemFactory::Instance().CreateSmallItem(suit);
        Step();
        return dressup::ItemFactory::Instance().TaoItems.back().Get();
    }
    // ViewType::Start needs no click, and the final check confirms that the scene is already
    // there.
    void GoTo(ViewType view) {
        if (view == ViewType::Dress) Click("dressUpBtn");
        if (view == ViewType::Room) Click("roomButton");
        Step(20);
        ASSERT_EQ(StartView().CurruntView, view);
    }
};

TEST_F(SuitJumpTest, TheUseButtonClosesTheStoreAndSlidesToWhereTheSuitIsUsed) {
    struct Case {
        short dressType;
        ViewType from;
        ViewType to;
    };
    const Case cases[] = {{1, ViewType::Start, ViewType::Room},
                          {1, ViewType::Dress, ViewType::Room},
                          {0, ViewType::Room, ViewType::Dress},
                          {0, ViewType::Start, ViewType::Dress}};
    // Incremented before use, giving packages 31 to 34, so no case meets the video count of
    // another.
    int packageId = 30;
    for (const Case& c : cases) {
        // The last digit of the trace is dressType and the digits before it are the starting view.
        SCOPED_TRACE(static_cast<int>(c.from) * 10 + c.dressType);
        Open();
        GoTo(c.from);
        dressup::TaoItem* card = UnlockedCard(++packageId, c.dressType);
        ASSERT_TRUE(card->jumpToUseViewButton->GetNode()->ActiveSelf());
        Click("shopButton");
        Step(20);
        app::StoreView& store = *app::ViewMamager::instance->StoreView_;
        ASSERT_TRUE(store.IsOpen());
        // Room suits sit behind their own toggle in the store, so it is switched before the button
        // is pressed.
        if (c.dressType == 1) Click("roomToggle");
        card->jumpToUseViewButton->onClick.Emit();
        Step(40);
        EXPECT_FALSE(store.IsOpen());
        EXPECT_EQ(StartView().CurruntView, c.to);
        EXPECT_EQ(StartView().PlayerBodys->ActiveSelf(), c.to != ViewType::Room) << "no doll in the room";
    }
}

}  // namespace
