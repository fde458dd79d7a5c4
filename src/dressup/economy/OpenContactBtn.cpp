/*
 * Opens the contact panel straight from a button on the same node. Each successful tap builds a
 * new panel from its template under Good_Parent, and without that parent the tap does nothing.
 */
#include "dressup/economy/OpenContactBtn.h"

#include "dressup/economy/ContactPanel.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/Node.h"
#include "platform/io/Templates.h"
#include "platform/ui/Button.h"

namespace dressup {

void OpenContactBtn::Start() {
    if (auto* button = GetNode()->GetComponent<engine::Button>()) button->onClick.Connect(&OpenContactBtn::Open);
}

void OpenContactBtn::Open() {
    PlayerManager* manager = PlayerManager::Instance.Get();
    if (manager == nullptr || !manager->Good_Parent) return;
    engine::Node* node = engine::Templates::Instantiate(ContactPanel::kPanelTemplate, manager->Good_Parent.Get());
    auto* panel = node ? node->GetComponent<ContactPanel>() : nullptr;
    if (panel == nullptr) return;
    // Set before ShowPanel, so the panel is already marked as opened by hand when it shows.
    panel->isAutoShow = false;
    panel->ShowPanel();
}

}  // namespace dressup
