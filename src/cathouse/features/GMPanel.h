#pragma once

#include <functional>
#include <string>

#include "cathouse/core/PopPanel.h"

namespace PUX_Cat {

// The developer's test panel: cheat buttons on its card "BG" (Coin, Coin2, Diamond, Lv, CubeLv,
// Signin, Delete, Guide, UnLockGameModel, Close). It appears at scale 1 over the dim and goes at
// scale 0 at once; closed, its card is out of the scene like every dialog's.
class GMPanel : public PopPanel {
public:
    // Chosen at launch (--test-panel): whether the main panel gets its button "UI/GM" and the scene
    // a TempTest. The panel itself is built either way; without the button nothing opens it.
    static inline bool Enabled = false;

    GMPanel() { popsIn = false; }

    // Wipes every stored preference and restarts the cat house on the empty store. The scene is
    // left first, so nothing holding the old values can write them back.
    static void DeleteAllAndRestart();

protected:
    void Create() override;
    void OnInit() override;

private:
    void Wire(const std::string& button, std::function<void()> action);
    void ShowCubeLv(int level);
};

}  // namespace PUX_Cat
