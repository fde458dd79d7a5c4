#include "cathouse/features/OfflinePanel.h"

#include <spdlog/fmt/fmt.h>

#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_TimeManager.h"

namespace PUX_Cat {

void OfflinePanel::OnInit() {
    PopPanel::OnInit();
    PUX_Look::SetText(tipTxt.Get(), 2008);
}

void OfflinePanel::OnShown() {
    const int away = PUX_DataManager::Instance().ExitTime;
    if (exitTimeText) {
        exitTimeText->font = PUX_Look::LanguageFont();
        exitTimeText->SetText(fmt::format(fmt::runtime(PUX_DataManager::Instance().Text(2064)), away));
    }
    PUX_TimeManager::Instance().SetLastTime();
}

}  // namespace PUX_Cat
