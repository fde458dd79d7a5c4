#pragma once

namespace app {

class Loading;

// Hands the dress-up game's loaders and final step to the loading sequence.
void FillDressupLoading(Loading& loading);

}  // namespace app
