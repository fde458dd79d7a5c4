/*
 * Puts together by hand the parts of the room view that room code reaches, so that a test can run
 * without booting the whole game. The constructor writes the pictures first, then builds the
 * layers, the background controller and the tip window, and runs one frame. Tests make a record,
 * hand it to the code they examine and look at the result through the layers, the wall and floor
 * images or the tip. PlayerManager and ViewMamager are reached through static instances, which is
 * why the destructor resets the singletons.
 */
#pragma once

#include <memory>
#include <string>

#include "app/loading/TextManager.h"
#include "dressup/wardrobe/PanelManager.h"
#include "app/views/PopWindow.h"
#include "root/views/PopWindowBuilder.h"
#include "app/views/ViewMamager.h"
#include "dressup/DressupFixture.h"
#include "dressup/room/BGCtr.h"
#include "dressup/room/RoomItem.h"
#include "dressup/room/RoomItemParent.h"
#include "dressup/room/RoomTemplates.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"

namespace dressuptest {

// A room as the room view builds it (layers for furniture, carpets and bodies, a wall and a floor
// behind a background controller, the tip window), with a few pictures of known size.
class RoomFixture : public DressupFixture {
protected:
    // A text number to pass to TipShows.
    static constexpr int kLimitReachedText = 100023;
    // Ids with a picture; any other id has none.
    static constexpr int kSofa = 3201;
    static constexpr int kRug = 3401;
    static constexpr int kWall = 3002;
    static constexpr int kFloor = 3102;

    RoomFixture() {
        // A sprite cached by an earlier test could be found in place of a picture written here, so
        // the cache is emptied before the pictures are made and again at the end.
        engine::Sprite::ClearCache();
        // The id after the sofa gets a picture too, though it has no constant of its own.
        for (const int id : {kSofa, kRug, kWall, kFloor, kSofa + 1}) PutPicture(id, 300, 200);
        dressup::RegisterRoomTemplates();

        room = engine::Node::Create("Room");
            // Each layer is a child of the room that carries its category in a RoomItemParent.
            // Layer() finds it by the node name given here.
            for (const auto& [name, type] : {std::pair{"家具", dressup::RoomEquipTypeID::家具},
                                         std::pair{"地毯", dressup::RoomEquipTypeID::地毯},
                                         std::pair{"Body", dressup::RoomEquipTypeID::Body}})
            engine::Node::Create(name, room)->AddComponent<dressup::RoomItemParent>()->myEquipType = type;
        auto* manager = engine::Node::Create("PlayerManager")->AddComponent<dressup::PlayerManager>();
        manager->RoomTransform = room;

        engine::Node* view = engine::RectTransform::CreateNode("RoomView", nullptr)->GetNode();
        wall = engine::RectTransform::CreateNode("roomBgSprite", view)->GetNode()->AddComponent<engine::Image>();
        floor = engine::RectTransform::CreateNode("dibanSprite", view)->GetNode()->AddComponent<engine::Image>();
        wall->SetSprite(defaultWall);
        floor->SetSprite(defaultFloor);
        backgrounds = view->AddComponent<dressup::BGCtr>();
        backgrounds->roomBgSprite = wall;
        backgrounds->dibanSprite = floor;

        engine::Node* overlays = engine::RectTransform::CreateNode("Overlays", nullptr)->GetNode();
        auto* views = engine::Node::Create("ViewMamager")->AddComponent<app::ViewMamager>();
        views->PopWindow_ = app::PopWindowBuilder::Build(overlays);
        // The tip starts hidden, so TipShows can only become true after something has opened it.
        views->PopWindow_->GetNode()->SetActive(false);
        Step();
    }
    ~RoomFixture() override {
        ResetSingletons();
        engine::Sprite::ClearCache();
    }

    // The id forms the file name, so 3201 becomes 3201img.svg. The rectangle fills the whole
    // picture, which leaves no see-through margin, and the given width and height are the size of
    // what is drawn.
    void PutPicture(int id, int width, int height) const {
        PutResource("SoureImage/store_room_thumb/" + std::to_string(id) + "img.svg",
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
                        std::to_string(height) + "\"><rect width=\"100%\" height=\"100%\" fill=\"#f6aec8\"/></svg>");
    }

    // The id and the repeat limit are narrowed to 16 bits, so values above 32767 would not
    // survive. Scale is set to 0.6 for each record, and a test that needs another value changes it
    // afterwards.
    static std::shared_ptr<dressup::RoomJsonObject> Record(int id, dressup::RoomEquipTypeID type, int repeatLimit,
                                                           float x = 0, float y = 0) {
        auto record = std::make_shared<dressup::RoomJsonObject>();
        record->dressupId = static_cast<std::int16_t>(id);
        record->categoryId = type;
        record->repeatLimit = static_cast<std::int16_t>(repeatLimit);
        record->myScale = 0.6f;
        record->xPos = x;
        record->yPos = y;
        return record;
    }

    static dressup::PlayerManager& Manager() { return *dressup::PlayerManager::Instance; }
    engine::Node* Layer(const char* name) const { return room->FindChild(name); }
    static dressup::RoomItem* ItemAt(engine::Node* layer, int index) {
        return layer->GetChild(index)->GetComponent<dressup::RoomItem>();
    }
    static app::PopWindow& Tip() { return *app::ViewMamager::instance->PopWindow_; }
    // The window has to be open and hold the wanted text, since a closed tip may still carry its
    // last message. The text is looked up by number, so the check does not depend on the language.
    static bool TipShows(int number) {
        return Tip().GetNode()->ActiveSelf() && Tip().TipText &&
               Tip().TipText->GetText() == app::TextManager::Instance()(number);
    }

    // Member initialisers run before the constructor body, so both sprites exist when they are put
    // on the wall and the floor. Tests can compare the shown sprite with them to see whether a
    // background has changed.
    std::shared_ptr<engine::Sprite> defaultWall = engine::Sprite::Create(engine::Texture::Create(4, 4));
    std::shared_ptr<engine::Sprite> defaultFloor = engine::Sprite::Create(engine::Texture::Create(4, 4));
    engine::Node* room = nullptr;
    engine::Image* wall = nullptr;
    engine::Image* floor = nullptr;
    dressup::BGCtr* backgrounds = nullptr;
};

}  // namespace dressuptest
