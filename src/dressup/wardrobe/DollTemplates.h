#pragma once

namespace engine {
class Node;
}

namespace dressup {

// Registers "Prefabs/BodyItem", the part that ChangeBodyImage adds to a doll: a sprite with a
// BodyItem.
void RegisterDollTemplates();

// Turns an authored sprite into a permanent doll part showing item `itemId`: a BodyItem holding
// the item's record and, for a tinted part (whose children 0 and 1 are its "white" and "line"
// overlays), a BodyColorCtr.
void MakePermanentPart(engine::Node* part, short itemId, bool tinted);

// Puts the default face (ConstNumber::DefaultFaceID) on `doll` when it wears no face; logged and
// skipped when the catalogue lacks the item.
void WearDefaultFace(engine::Node* doll);

}  // namespace dressup
