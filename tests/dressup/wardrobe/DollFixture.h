/*
 * Builds the small world in which the doll tests run: a table of records, a palette, pictures, one
 * doll and its manager. The constructor turns each DollRow into a BodyJsonObject in the shared
 * DataManager catalogue and writes the matching picture files, then builds the doll and points the
 * manager at it. Engine-wide state such as the sprite cache and event log is reset on the way in
 * and again on the way out, so one test does not see another's leftovers. The static helpers look
 * up parts and renderers by node path.
 */
#pragma once

#include <memory>
#include <string>

#include "dressup/DressupFixture.h"
#include "dressup/data/DataManager.h"
#include "dressup/wardrobe/BodyColorCtr.h"
#include "dressup/wardrobe/BodyItem.h"
#include "dressup/wardrobe/DollTemplates.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/render/Input.h"
#include "platform/render/Sprite.h"
#include "platform/sdk/EventLog.h"
#include "platform/tween/Tweens.h"
#include "platform/world/Graphics.h"
#include "platform/world/SpriteRenderer.h"

namespace dressuptest {

using dressup::BigEquipTypeID;

// One catalogue record of the doll tests.
struct DollRow {
    short id;
    BigEquipTypeID category;
    // Becomes SmallEquipType. An item whose slot is already on the doll reuses that part;
    // otherwise a new part is added.
    short slot;
    short layer01;
    short layer02 = 0;
    // Row 18 of the palette below is white, and items with this id are shown untinted; a row that
    // leaves the field out gets it.
    short colorId = 18;
    float r = 1, g = 1, b = 1;
};

// The rows are chosen to meet or miss each other's slots: 1203 and 1204 share slot 8, 905 shares
// slot 3 with the permanent 899, while 906 has slot 30 to itself. Trailing fields left out take
// the DollRow defaults, so 1001 has second layer 0, colour id 18 and colour 1, 1, 1.
inline constexpr DollRow kDollCatalogue[] = {
    {1001, BigEquipTypeID::身体, 1, 20},
    {990, BigEquipTypeID::后头发, 4, 10},
    {991, BigEquipTypeID::外套, 7, 70, 70},
    {899, BigEquipTypeID::刘海, 3, 90},
    {1203, BigEquipTypeID::上衣, 8, 40},
    {1204, BigEquipTypeID::上衣, 8, 45},
    {5, BigEquipTypeID::Cat, 15, 100},
    {2301, BigEquipTypeID::背景, 20, 0},
    {905, BigEquipTypeID::刘海, 3, 91, 0, 7},
    {906, BigEquipTypeID::刘海, 30, 92, 0, 18, 1, 0, 0},
    {995, BigEquipTypeID::后头发, 4, 11, 0, 7},
    {1501, BigEquipTypeID::外套, 7, 72, 0, 7},
    {1502, BigEquipTypeID::外套, 7, 73, 75},
};

// A small catalogue and palette, the doll of the dressing view with its four permanent parts, and
// the doll manager, on a headless app. Every picture the catalogue names exists, so a part's
// sprite name tells which picture it shows.
class DollFixture : public DressupFixture {
protected:
    DollFixture() {
        engine::EventLog::Reset();
        engine::Sprite::ClearCache();
        engine::GraphicsOptions graphics;
        graphics.audio = false;
        installed_ = engine::Graphics::Install(app, graphics);
        engine::Tweens::Install(app);
        dressup::RegisterDollTemplates();
        // Row 7 is the tint the tests look for. Row 20 holds a label that is not a hexadecimal
        // number.
        PutResource("total_color.txt", "[\n{\"rowId\":7,\"type\":0,\"colorLabel\":\"3366CC\"},\n"
                                       "{\"rowId\":18,\"type\":0,\"colorLabel\":\"FFFFFF\"},\n"
                                       "{\"rowId\":19,\"type\":1,\"colorLabel\":\"EEDDCC\"},\n"
                                       "{\"rowId\":20,\"type\":0,\"colorLabel\":\"notHex\"}\n]");
        for (const DollRow& row : kDollCatalogue) {
            Catalogue().Set(row.id, Record(row));
            for (const char* variant : {"img", "line", "white", "thumb"})
                PutPicture("SoureImage/store_dressup_thumb/" + std::to_string(row.id) + variant);
        }
        // The cat's own picture, beside the "5img" made in the loop, so a test can tell which one
        // a part shows.
        PutPicture("UI/Source/skin/5");
        doll = BuildDoll("Player", false);
        manager = engine::Node::Create("PlayerManager")->AddComponent<dressup::PlayerManager>();
        manager->PlayerTransform = doll;
    }
    // Input is reset too, because creating the manager changes the mouse and multi-touch settings.
    ~DollFixture() override {
        engine::Input::Reset();
        engine::Sprite::ClearCache();
        engine::EventLog::Reset();
    }

    // A fatal assertion cannot be used in a constructor, so the result of Install is kept and
    // checked here. A subclass that overrides SetUp has to call this one.
    void SetUp() override { ASSERT_TRUE(installed_); }

    static dressup::DataManager::BodyMap& Catalogue() { return dressup::DataManager::Instance().BodyJson(); }
    // Returns the catalogue's own record, so a change made through it is seen by whatever else
    // holds that record.
    static std::shared_ptr<dressup::BodyJsonObject> Item(short id) { return Catalogue().Get(id); }

    // A doll shaped like the dressing view's: body, back hair, coat and front hair, the last three
    // with their "white" and "line" overlays. Clones tint only through direct calls.
    static engine::Node* BuildDoll(const std::string& name, bool clone) {
        // Lives until the return, so it spans the whole build, including isClone, which is set
        // last.
        engine::ActivationScope scope;
        engine::Node* node = engine::Node::Create(name);
        const std::pair<const char*, short> parts[] = {{"body", 1001}, {"backHair", 990}, {"clothes", 991}, {"FrontHair", 899}};
        for (const auto& [partName, id] : parts) {
            engine::Node* part = engine::Node::Create(partName, node);
            part->AddComponent<engine::SpriteRenderer>();
            // The body is the one part without overlays. The null check on BodyColorCtr below
            // covers a part that has no colour controller.
            const bool tinted = id != 1001;
            if (tinted) {
                engine::Node::Create("white", part)->AddComponent<engine::SpriteRenderer>();
                engine::Node::Create("line", part)->AddComponent<engine::SpriteRenderer>();
            }
            dressup::MakePermanentPart(part, id, tinted);
            if (auto* colors = part->GetComponent<dressup::BodyColorCtr>()) colors->isClone = clone;
        }
        return node;
    }

    static dressup::BodyItem* Part(engine::Node* owner, const std::string& path) {
        engine::Node* node = owner->Find(path);
        return node ? node->GetComponent<dressup::BodyItem>() : nullptr;
    }
    static engine::SpriteRenderer* Renderer(engine::Node* owner, const std::string& path) {
        engine::Node* node = owner->Find(path);
        return node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
    }
    // A missing renderer or sprite gives an empty name, so a comparison fails with a message
    // instead of crashing the test.
    static std::string SpriteName(const engine::SpriteRenderer* renderer) {
        return renderer && renderer->sprite ? renderer->sprite->Name() : std::string();
    }
    static engine::Color Palette(unsigned rgb) { return engine::Color::Hex(rgb); }

    engine::Node* doll = nullptr;
    // Not cleared when the manager's node is destroyed, so it must not be used after that.
    dressup::PlayerManager* manager = nullptr;

private:
    static std::shared_ptr<dressup::BodyJsonObject> Record(const DollRow& row) {
        auto record = std::make_shared<dressup::BodyJsonObject>();
        record->dressupID = row.id;
        record->BigEquipTypeID = row.category;
        record->isShowStore = 1;
        record->isUnlock = 1;
        record->SmallEquipType = row.slot;
        record->layerIndex01 = row.layer01;
        record->layerIndex02 = row.layer02;
        record->colorId = row.colorId;
        record->colorR = row.r;
        record->colorG = row.g;
        record->colorB = row.b;
        return record;
    }
    // The files all hold the same white square, which is why tests compare sprite names and not
    // pixels.
    void PutPicture(const std::string& path) const {
        PutResource(path + ".svg",
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                    "<rect width=\"8\" height=\"8\" fill=\"#ffffff\"/></svg>");
    }

    bool installed_ = false;
};

}  // namespace dressuptest
