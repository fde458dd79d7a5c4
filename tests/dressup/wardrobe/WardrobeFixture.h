/*
 * Provides the setting shared by the wardrobe tests: a doll, the economy windows, a rewarded-video
 * service under test control, and helpers that make items, cells and doll parts. A tap runs the
 * real cell code, and what it puts on arrives through the click event in the worn list. A watched
 * video stops at a stored callback, which the test runs when the video is meant to end. A derived
 * SetUp should call this one first, as it fills the singletons that later steps use.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/loading/TextManager.h"
#include "dressup/wardrobe/PanelManager.h"
#include "app/views/PopWindow.h"
#include "app/views/ViewMamager.h"
#include "dressup/DressupFixture.h"
#include "dressup/economy/AdsTipWindow.h"
#include "dressup/economy/EconomyWindowsBuilder.h"
#include "dressup/economy/RewardWindow.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/wardrobe/BodyItem.h"
#include "dressup/wardrobe/BodySmallItem.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "dressup/wardrobe/WardrobeTemplates.h"
#include "platform/sdk/EventLog.h"
#include "platform/ui/Text.h"
#include "services/AdsController.h"
#include "services/IAds.h"

namespace dressuptest {

// A rewarded-video back end the test drives: either no video is ready, or the video waits until
// the test finishes watching it.
class ScriptedAds : public services::IAds {
public:
    // Kept outside the ad object, which is handed over to the ad controller, so the test can still
    // read and change it. It must outlive that object, which holds a reference to it.
    struct Script {
        bool videoReady = true;
        int asked = 0;
        std::string placement;
        std::function<void()> reward;
    };

    explicit ScriptedAds(Script& script) : script_(script) {}

    void InitAds() override {}
    // The request is counted and its placement noted even when it is refused. With a video ready
    // the callback is only stored, replacing any earlier one, and nothing is paid out until the
    // test runs it.
    bool PlayStimulateAds(std::function<void()> callback, const std::string& placement) override {
        ++script_.asked;
        script_.placement = placement;
        if (!script_.videoReady) return false;
        script_.reward = std::move(callback);
        return true;
    }
    // The callback is dropped, so code waiting for an inserted ad to finish would never continue
    // here.
    void PlayInsertAds(std::function<void()>, const std::string&) override {}
    void ShowBanner(int) override {}
    void HideBanner() override {}
    void JumpToPrivacyPolicyView() override {}
    void JumpToUserAgreementView() override {}

private:
    Script& script_;
};

// Wardrobe cells on their pages next to a doll, with the tip, offer and reward windows, scripted
// videos and texts.
class WardrobeFixture : public DressupFixture {
protected:
    // One item sent to the doll. The item is shared, but the doll is a plain pointer that does not
    // keep the node alive.
    struct Worn {
        std::shared_ptr<dressup::BodyJsonObject> item;
        engine::Node* doll = nullptr;
    };

    void SetUp() override {
        dressup::RegisterWardrobeTemplates();
        services::AdsController::Instance().Init(std::make_unique<ScriptedAds>(ads));
        // Events of earlier tests would otherwise be included by CountTracked.
        engine::EventLog::Reset();
        auto& texts = app::TextManager::Instance();
        // Replaces the whole dictionary, so texts added before this point are lost.
        texts.TextDictionary = {{100025, "no video"}, {100026, "cat level {0} unlocks it"}};
        texts.HaveInit = true;

        auto* views = engine::Node::Create("ViewMamager")->AddComponent<app::ViewMamager>();
        engine::Node* window = engine::Node::Create("PopWindow");
        auto* pop = window->AddComponent<app::PopWindow>();
        pop->TipText = engine::Node::Create("TipText", window)->AddComponent<engine::Text>();
        views->PopWindow_ = pop;
        windows = dressup::EconomyWindowsBuilder::BuildWindows(engine::Node::Create("Overlays"));
        views->RewardWindow_ = windows.reward->GetNode();

        auto* manager = engine::Node::Create("PlayerManager")->AddComponent<dressup::PlayerManager>();
        doll = engine::Node::Create("Player");
        manager->PlayerTransform = doll;
        manager->TaoTransform = engine::Node::Create("Suits");
        manager->RoomTaoTransform = engine::Node::Create("RoomSuits");
        // Records each item the wardrobe sends out, in order. The handler captures this fixture,
        // so the event must not be raised after the fixture is gone.
        dressup::EventManager::Instance().OnClickEvent.Connect(
            [this](std::shared_ptr<dressup::BodyJsonObject> item, engine::Node* target, bool) {
                worn.push_back({std::move(item), target});
            });
        // One frame, so that the components added above can start before the test body uses them.
        Step();
    }
    void TearDown() override { ResetSingletons(); }

    // A catalogue record; its slot is its category unless given.
    static std::shared_ptr<dressup::BodyJsonObject> Item(int id, dressup::BigEquipTypeID category, int unlock = 1,
                                                          int slot = -1) {
        auto item = std::make_shared<dressup::BodyJsonObject>();
        item->dressupID = static_cast<short>(id);
        item->BigEquipTypeID = category;
        item->isShowStore = 1;
        item->isUnlock = static_cast<short>(unlock);
        // Any slot from 0 up is taken as given; the default of -1 falls back to the category
        // number, so items of one category compete for the same slot.
        item->SmallEquipType = static_cast<short>(slot >= 0 ? slot : static_cast<int>(category));
        return item;
    }

    // The cell the factory makes for `item` on its category's page (made on first use).
    dressup::BodySmallItem* Cell(const std::shared_ptr<dressup::BodyJsonObject>& item) {
        // Looking up a category adds an empty entry, which is then filled with a page; later items
        // of the category share it. The page must exist before the factory is asked for a cell.
        // The new cell is the last one in the factory's list.
        auto& pages = dressup::DataManager::Instance().GridEquipToTransform();
        if (!pages[item->BigEquipTypeID]) pages[item->BigEquipTypeID] = engine::Node::Create("Page");
        dressup::ItemFactory::Instance().CreateSmallItem(item, false);
        Step();
        return dressup::ItemFactory::Instance().BodySmallItems.back().Get();
    }

    // A part on the doll already showing `item`, as the doll's own parts do.
    engine::Node* Part(const std::string& name, const std::shared_ptr<dressup::BodyJsonObject>& item) {
        // Builds the part by hand and sets its item directly, without a tap, so no cell is
        // selected and no slot is taken for it.
        engine::Node* node = engine::Node::Create(name, doll);
        node->AddComponent<engine::SpriteRenderer>();
        node->AddComponent<dressup::BodyItem>()->myJsonObject = item;
        return node;
    }

    // Raises the click directly on the button, without a pointer hit test, so the cell need not be
    // visible on screen.
    static void Tap(dressup::BodySmallItem* cell) { cell->button->onClick.Emit(); }
    // The offer window's watch button, as the player presses it.
    static void WatchVideo() { dressup::AdsTipWindow::Instance->WatchVideoBtn->onClick.Emit(); }

    // Reads the label only. It does not tell whether the tip is still showing, and an earlier text
    // stays until it is replaced.
    std::string TipShown() const { return app::ViewMamager::instance->PopWindow_->TipText->GetText(); }

    // Counts exact matches of the name since SetUp reset the log.
    static int CountTracked(const std::string& name) {
        int count = 0;
        for (const auto& event : engine::EventLog::Events()) count += event.name == name ? 1 : 0;
        return count;
    }

    // Uses find, so asking about a free slot does not add an entry to the table. Null means that
    // no cell holds the slot.
    dressup::BodySmallItem* Registered(short slot) {
        auto& slots = dressup::DataManager::Instance().BodyGridChongTu();
        const auto found = slots.find(slot);
        return found == slots.end() ? nullptr : found->second.Get();
    }

    ScriptedAds::Script ads;
    dressup::EconomyWindowsBuilder::Windows windows;
    engine::Node* doll = nullptr;
    // Grows for the whole test; clear it to look at the effect of one later step.
    std::vector<Worn> worn;
};

}  // namespace dressuptest
