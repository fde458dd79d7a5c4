/*
 * Builds dolls from parts, each a child node with a sprite renderer and a BodyItem that carries
 * its catalogue record. BuildDoll creates the four permanent parts and then calls WearDefaultFace,
 * which adds a face only when the doll has nothing in that slot. ClearDressup::CloneClear keeps
 * the first four children by position, so the permanent parts have to be created before any other
 * child of the doll.
 */
#include "dressup/wardrobe/DollTemplates.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

#include "app/views/UiBuild.h"
#include "dressup/data/ConstNumber.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/RecordsJson.h"
#include "dressup/wardrobe/BodyColorCtr.h"
#include "dressup/wardrobe/BodyItem.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "platform/core/Node.h"
#include "platform/io/Resources.h"
#include "platform/io/TableText.h"
#include "platform/io/Templates.h"
#include "platform/world/SpriteRenderer.h"

namespace dressup {
namespace {

// Used for the default face and also registered as the "Prefabs/BodyItem" template, so parts made
// either way have the same components.
engine::Node* BodyItemPart(engine::Node* parent) {
    engine::Node* node = engine::Node::Create("BodyItem", parent);
    node->AddComponent<engine::SpriteRenderer>();
    node->AddComponent<BodyItem>();
    return node;
}

// The loaded catalogue's record, or a copy of the table row when the scene is built before the
// catalogue is loaded. The rows are read once per table text: every doll of the scene, the look
// slots' miniatures too, asks for its parts.
std::shared_ptr<BodyJsonObject> CatalogueRecord(short itemId) {
    if (auto loaded = DataManager::Instance().BodyJson().Get(itemId)) return loaded;
    static std::string readText;
    static std::vector<BodyJsonObject> rows;
    const auto text = engine::Resources::LoadText("total_dressup");
    if (!text) return nullptr;
    // The text is compared with the one parsed last, so the rows are read again only when it
    // differs.
    if (*text != readText) {
        // Cleared before reading so that a failed read leaves readText empty, and the next call
        // starts over instead of searching half-read rows.
        readText.clear();
        rows.clear();
        if (!engine::TableText::Read(*text, rows, "total_dressup")) return nullptr;
        readText = *text;
    }
    // Each call copies the row into a new record, so parts built before the catalogue is loaded do
    // not share one.
    for (const auto& row : rows)
        if (row.dressupID == itemId) return std::make_shared<BodyJsonObject>(row);
    return nullptr;
}

// One permanent part: its node name, the item it shows, its sort order on the main doll, and
// whether it can be coloured, which brings the "white" and "line" layers and a BodyColorCtr.
struct PermanentPart {
    const char* name;
    int itemId;
    int sortingOrder;
    bool tinted;
};

// The default look: back hair, body, the see-through coat and front hair, in their drawing orders.
constexpr PermanentPart kPermanentParts[] = {
    {"body", 1001, 20, false}, {"backHair", 990, 10, true}, {"clothes", 991, 70, true}, {"FrontHair", 899, 90, true}};

engine::SpriteRenderer* Sprite(const std::string& name, engine::Node* parent, std::shared_ptr<engine::Sprite> sprite,
                               int sortingOrder) {
    auto* renderer = engine::Node::Create(name, parent)->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = sortingOrder;
    return renderer;
}

}  // namespace

engine::Node* BuildDoll(const std::string& name, engine::Node* parent, bool saveDoll) {
    engine::Node* doll = engine::Node::Create(name, parent);
    // On a save doll the body's order 20 becomes 620 and the front hair's 90 becomes 690, so the
    // parts keep their order among themselves.
    const int offset = saveDoll ? BodyItem::kSaveDollOrderOffset : 0;
    for (const PermanentPart& part : kPermanentParts) {
        const std::string art = "SoureImage/store_dressup_thumb/" + std::to_string(part.itemId) + "img";
        engine::SpriteRenderer* renderer = Sprite(part.name, doll, app::ui::Art(art), part.sortingOrder + offset);
        // The two layers start without a picture. They hang under the part and not under the doll,
        // so they do not count among the four children CloneClear keeps.
        if (part.tinted) {
            Sprite("white", renderer->GetNode(), nullptr, part.sortingOrder + offset);
            Sprite("line", renderer->GetNode(), nullptr, part.sortingOrder + offset);
        }
        MakePermanentPart(renderer->GetNode(), static_cast<short>(part.itemId), part.tinted);
        // Has to follow MakePermanentPart, which adds the BodyColorCtr, and only to tinted parts.
        if (auto* colors = renderer->GetNode()->GetComponent<BodyColorCtr>()) colors->isClone = saveDoll;
    }
    WearDefaultFace(doll);
    return doll;
}

void WearDefaultFace(engine::Node* doll) {
    if (doll == nullptr) return;
    const auto face = CatalogueRecord(ConstNumber::DefaultFaceID);
    if (!face) {
        spdlog::error("不存在键值 {}: the doll stays without a face", ConstNumber::DefaultFaceID);
        return;
    }
    // A part in the face's slot counts whatever item it shows, so a face already chosen is not
    // replaced and a second call adds nothing.
    for (int i = 0; i < doll->ChildCount(); ++i) {
        const auto* part = doll->GetChild(i)->GetComponent<BodyItem>();
        if (part != nullptr && part->myJsonObject && part->myJsonObject->SmallEquipType == face->SmallEquipType) return;
    }
    auto* part = BodyItemPart(doll)->GetComponent<BodyItem>();
    // The new part has no record yet, so this sets only the picture; the sort order comes from
    // SetSortingOrder below.
    part->ChangeMyImageSprite(ItemFactory::GetBodySprite(*face));
    part->myJsonObject = face;
    // The offset is chosen by the doll's name here, so a save doll has to be called "Player (1)"
    // for its face to sort with its other parts.
    part->SetSortingOrder(face->layerIndex01 + (doll->Name() == "Player (1)" ? BodyItem::kSaveDollOrderOffset : 0));
}

void RegisterDollTemplates() { engine::Templates::Register("Prefabs/BodyItem", BodyItemPart); }

// Adds the data to a node that already has its picture. When the catalogue lacks the item, the
// part still gets its BodyItem but without a record, and searches by record, such as
// BodySmallItem::TakeOff, pass over it.
void MakePermanentPart(engine::Node* part, short itemId, bool tinted) {
    if (part == nullptr) return;
    auto* item = part->AddComponent<BodyItem>();
    item->myJsonObject = CatalogueRecord(itemId);
    if (!item->myJsonObject) spdlog::error("doll part {} shows item {}, which the catalogue lacks", part->Name(), itemId);
    if (tinted) part->AddComponent<BodyColorCtr>();
}

}  // namespace dressup
