#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/loading/BootFixture.h"
#include "dressup/data/DataManager.h"
#include "dressup/room/RoomItem.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/world/Physics.h"
#include "support/ScreenCentre.h"

namespace dressuptest {

// The whole game booted from its splash and opened on the room view, which shows room slot 1
// (the default room on a first start). The finger taps and drags at screen points.
class RoomEditFixture : public apptest::BootFixture {
protected:
    // Items of the default room.
    static constexpr int kLamp = 3501;
    static constexpr int kPlant = 3701;
    static constexpr int kWindow = 3301;

    // Launches, runs the loading to its end and opens the room view.
    void PlayRoom() {
        Launch();
        OpenRoom();
    }
    // Waits for the dress-up loading to end and opens the room view.
    void OpenRoom() {
        for (int i = 0; i < 300 && !dressup::PlayerManager::isAppear; ++i) Step();
        ASSERT_TRUE(dressup::PlayerManager::isAppear);
        Step(5);
        TapNode("ViewCanvas/Views/StartView/StartContent/roomButton");
        Step(60);
    }

    void TapNode(const std::string& path) {
        engine::Node* node = engine::SceneManager::Find(path);
        ASSERT_NE(node, nullptr) << path;
        Tap(testsupport::ScreenCentre(node));
    }
    void Tap(engine::Vec2 at) {
        engine::Input::InjectPointerDown(at);
        Step();
        engine::Input::InjectPointerUp(at);
        Step();
    }
    // A finger pressed at `from`, moved to `to` in even steps over `frames` frames, then lifted.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 6) {
        engine::Input::InjectPointerDown(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            engine::Input::InjectPointerMove(from + (to - from) * (static_cast<float>(i) / frames));
            Step();
        }
        engine::Input::InjectPointerUp(to);
        Step();
    }

    static engine::Node* Room() { return dressup::PlayerManager::Instance->RoomTransform.Get(); }
    static std::vector<dressup::RoomItem*> Items() {
        std::vector<dressup::RoomItem*> items;
        for (auto* item : Room()->GetComponentsInChildren<dressup::RoomItem>())
            if (!item->GetNode()->IsDestroyPending()) items.push_back(item);
        return items;
    }
    static dressup::RoomItem* Item(int id) {
        for (auto* item : Items())
            if (item->myRoomJsonObject && item->myRoomJsonObject->dressupId == id) return item;
        return nullptr;
    }
    static engine::Node* Selected() { return dressup::DataManager::Instance().CurrentRaySelect.Get(); }
    static int FramesShown() {
        int shown = 0;
        for (auto* item : Items()) shown += item->GetShowState() ? 1 : 0;
        return shown;
    }

    static engine::Vec2 ScreenOf(const engine::Node& node, engine::Vec2 local = {}) {
        const engine::Affine2D world = node.WorldMatrix();
        const engine::Vec2 at = world.Apply(local);
        return engine::Camera::Main()->WorldToScreenPoint({at.x, at.y, world.z}).xy();
    }
    static engine::Node* HitAt(engine::Vec2 screen) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(engine::Camera::Main()->ScreenPointToRay(screen), hit)) return nullptr;
        return hit.transform.Get();
    }
    static bool OverInterface(engine::Vec2 screen) {
        return !engine::EventSystem::Current()->RaycastAll(screen).empty();
    }
    // A point of the screen where a tap reaches `item` itself first.
    static engine::Vec2 PointOn(dressup::RoomItem& item) {
        const engine::Vec3 size = item.Collider()->size;
        const engine::Vec2 centre = item.Collider()->center.xy();
        for (float fy : {0.0f, -0.25f, 0.25f, -0.4f, 0.4f})
            for (float fx : {0.0f, 0.25f, -0.25f, 0.4f, -0.4f}) {
                const engine::Vec2 at = ScreenOf(*item.GetNode(), {centre.x + fx * size.x, centre.y + fy * size.y});
                if (HitAt(at) == item.GetNode() && !OverInterface(at)) return at;
            }
        ADD_FAILURE() << "no free point on item " << item.myRoomJsonObject->dressupId;
        return {};
    }
    // A point of the room that shows no item and no interface.
    static engine::Vec2 EmptyFloor() {
        for (float y = 300; y < 900; y += 20)
            for (float x = 20; x < 400; x += 20)
                if (HitAt({x, y}) == nullptr && !OverInterface({x, y})) return {x, y};
        ADD_FAILURE() << "the room has no empty spot";
        return {};
    }
};

}  // namespace dressuptest
