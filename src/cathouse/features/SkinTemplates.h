#pragma once

namespace PUX_Cat {

// Registers the skins gallery, its tile "Other/skinItem" and the cat card.
void RegisterSkinTemplates();

}  // namespace PUX_Cat
