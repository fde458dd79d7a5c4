/*
 * Links the colour panel and the share buttons to the doll, the device's share sheet and the event
 * log. The functions are static and find the managers they need on each call.
 */
#include "dressup/wardrobe/Tools.h"

#include <spdlog/spdlog.h>

#include <filesystem>

#include "app/views/SmallTools.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventContent.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/device/DeviceTools.h"
#include "services/BuildSettings.h"
#include "services/EventSinkMgr.h"

namespace dressup {

// The doll moves even when the tween is empty, and ResetColor mirrors this.
void Tools::OnClickColor(engine::Tween& show) {
    if (show) show.PlayForward();
    if (PlayerManager* manager = PlayerManager::Instance.Get()) manager->SetColorBodyPos();
}

void Tools::ResetColor(engine::Tween& show) {
    if (show) show.PlayBackwards();
    if (PlayerManager* manager = PlayerManager::Instance.Get()) manager->SetColorBodyResetPos();
}

void Tools::ShareSprite() {
    const std::string& path = DataManager::Instance().currentScreenPath;
    spdlog::info("share {}", path);
    app::SmallTools::Instance().ShareSprite(path, kGameTitle, services::BuildSettings::AppStoreUrl);
    services::EventSinkMgr::Instance().SendEvent(EventContent::Remain_Share, services::EventSinkKind::Once);
}

// Text and path are taken by value, because the routine goes on after the caller's own strings may
// be gone. With `ec` given, a failed check does not throw but counts as "not there yet".
engine::Routine Tools::ShareScreenshotWithText(std::string text, std::string path) {
    std::error_code ec;
    while (!std::filesystem::exists(path, ec)) co_await engine::WaitSeconds{0.05f};
    engine::DeviceTools::ShareImage(path, text, services::BuildSettings::AppStoreUrl);
}

void Tools::ShowContent() {
    if (SaveContent) SaveContent->SetActive(true);
}

void Tools::OnClickRoom() {
    services::EventSinkMgr::Instance().SendEvent(EventContent::Remain_Room, services::EventSinkKind::Once);
}

}  // namespace dressup
