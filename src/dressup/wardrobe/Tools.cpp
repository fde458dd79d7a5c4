#include "dressup/wardrobe/Tools.h"

#include "dressup/wardrobe/PlayerManager.h"

namespace dressup {

void Tools::OnClickColor(engine::Tween& show) {
    if (show) show.PlayForward();
    if (PlayerManager* manager = PlayerManager::Instance.Get()) manager->SetColorBodyPos();
}

void Tools::ResetColor(engine::Tween& show) {
    if (show) show.PlayBackwards();
    if (PlayerManager* manager = PlayerManager::Instance.Get()) manager->SetColorBodyResetPos();
}

}  // namespace dressup
