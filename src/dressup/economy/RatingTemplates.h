#pragma once

namespace dressup {

// Registers the rating prompt ("Prefabs/Good") and the contact panel with its item
// ("Prefabs/contactPanel", "Prefabs/contactItem").
void RegisterRatingTemplates();

}  // namespace dressup
