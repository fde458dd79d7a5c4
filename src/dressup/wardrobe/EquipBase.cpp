/*
 * Makes sure a grid page has a canvas group and keeps a reference to it.
 */
#include "dressup/wardrobe/EquipBase.h"

#include "platform/core/Node.h"

namespace dressup {

void EquipBase::Start() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = GetNode()->AddComponent<engine::CanvasGroup>();
}

}  // namespace dressup
