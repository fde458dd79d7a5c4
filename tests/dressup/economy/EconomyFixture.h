#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/loading/BootFixture.h"
#include "app/views/ViewMamager.h"
#include "dressup/wardrobe/BodyItem.h"
#include "dressup/wardrobe/BodySmallItem.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Capture.h"
#include "platform/render/Input.h"
#include "platform/sdk/TestAdBackend.h"
#include "support/ScreenCentre.h"

namespace dressuptest {

// The whole game booted from its splash with the test adverts, played through taps on screen.
class EconomyFixture : public apptest::BootFixture {
protected:
    static constexpr const char* kWardrobe = "ViewCanvas/Views/DressView/WardrobeCanvas/WardrobePanel/";

    // Launches and runs the loading sequence to its end.
    void Play() {
        Launch();
        for (int i = 0; i < 300 && !dressup::PlayerManager::isAppear; ++i) Step();
        ASSERT_TRUE(dressup::PlayerManager::isAppear);
        Step(5);
    }

    EconomyFixture() { videoSeconds = kVideoSeconds; }

    // A short test video keeps the runs quick; it plays like a long one.
    static constexpr float kVideoSeconds = 0.5f;

    // Lets time pass in coarse steps, as a slow device would.
    void Seconds(float seconds) { app_->RunFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

    // A finger press and release on the node, then a few frames for what it opens.
    void Tap(engine::Node* node, int framesAfter = 20) {
        ASSERT_NE(node, nullptr);
        const engine::Vec2 at = testsupport::ScreenCentre(node);
        engine::Input::InjectPointerDown(at);
        Step();
        engine::Input::InjectPointerUp(at);
        Step(framesAfter);
    }
    void Tap(const std::string& path, int framesAfter = 20) {
        engine::Node* node = engine::SceneManager::Find(path);
        ASSERT_NE(node, nullptr) << path;
        Tap(node, framesAfter);
    }
    void PressBack() {
        engine::Input::InjectBack();
        Step(30);
    }

    // Opens the dressing view on the tops and returns the first locked top on screen.
    dressup::BodySmallItem* FirstLockedTop() {
        Tap(std::string("ViewCanvas/Views/StartView/StartContent/dressUpBtn"), 20);
        Tap(std::string(kWardrobe) + "Tabs/TabScroll/Content/Tab_8/Button");
        engine::Node* tops = engine::SceneManager::Find(std::string(kWardrobe) + "Pages/Page_8/Content");
        if (tops == nullptr) return nullptr;
        for (int i = 0; i < tops->ChildCount() && i < 6; ++i)
            if (auto* cell = tops->GetChild(i)->GetComponent<dressup::BodySmallItem>(); cell->IsLocked()) return cell;
        return nullptr;
    }

    static bool DollWears(int id) {
        for (auto* part : dressup::PlayerManager::Instance->PlayerTransform->GetComponentsInChildren<dressup::BodyItem>())
            if (part->myJsonObject && part->myJsonObject->dressupID == id) return true;
        return false;
    }

    static std::string TipShown() {
        auto* pop = app::ViewMamager::instance->PopWindow_.Get();
        return pop->GetNode()->ActiveSelf() ? pop->TipText->GetText() : "";
    }

    static bool Screenshot(const std::string& file) {
        auto shot = engine::Capture::ReadScreen();
        return shot && engine::Capture::WritePng(*shot, std::filesystem::path(DRESSCAT_SCREENSHOT_DIR) / file);
    }
};

}  // namespace dressuptest
