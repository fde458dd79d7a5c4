#pragma once

#include <string>

namespace engine {
class Node;
}

namespace dressup {

// Registers "Prefabs/BodyItem", the part that ChangeBodyImage adds to a doll: a sprite with a
// BodyItem.
void RegisterDollTemplates();

// A doll node with its four permanent parts (back hair, body, the see-through coat, front hair)
// and the default face. A look-save-slot doll (`saveDoll`, named "Player (1)") draws 600 orders
// higher and its colour controllers ignore palette events, so it must be built under an inactive
// parent: they decide that when they wake.
engine::Node* BuildDoll(const std::string& name, engine::Node* parent, bool saveDoll);

// Turns an authored sprite into a permanent doll part showing item `itemId`: a BodyItem holding
// the item's record and, for a tinted part (whose children 0 and 1 are its "white" and "line"
// overlays), a BodyColorCtr.
void MakePermanentPart(engine::Node* part, short itemId, bool tinted);

// Puts the default face (ConstNumber::DefaultFaceID) on `doll` when it wears no face; logged and
// skipped when the catalogue lacks the item.
void WearDefaultFace(engine::Node* doll);

}  // namespace dressup
