#pragma once

namespace dressup {

// Shows text `number` in the scene's tip window; logged when the scene has none.
void ShowLooksTip(int number);

}  // namespace dressup
