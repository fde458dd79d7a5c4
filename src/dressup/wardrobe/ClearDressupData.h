#pragma once

namespace dressup {

// Before the cat-house is entered: forgets the category pages, the runtime state's scene maps and
// the item factory's saved-slot lists, and drops the event hub with every subscription.
void ClearDressupData();

}  // namespace dressup
