/*
 * Repairs the data folder before the preferences are opened and backs up the progress afterwards.
 * Prepare needs the preferences still closed, as it may replace their file. A failed restore or
 * backup is logged and does not stop the start from here.
 */
#include "root/DataFolderStart.h"

#include <spdlog/spdlog.h>

#include "app/loading/TextManager.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceTools.h"
#include "platform/io/AtomicFileWriter.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/PrefsSnapshot.h"
#include "platform/io/ProgressBackups.h"
#include "platform/io/ProgressSwap.h"

namespace app {
namespace {

// Text number of the message that the progress came back from a backup.
constexpr int kRestoredText = 100190;
// Any duration but 0 is a long toast.
constexpr int kLongToast = 1;

}  // namespace

std::optional<std::string> DataFolderStart::Prepare(const std::filesystem::path& data) {
    // Recovery comes first because finishing a stopped import can change the preference file
    // inspected below.
    engine::ProgressSwap::Recover(data);
    engine::AtomicFileWriter::RemoveStaleTemporaries(data);
    const auto prefs = data / engine::PlayerPrefs::FileName;
    if (engine::PrefsSnapshot::Inspect(prefs) != engine::PrefsSnapshot::State::Damaged) return std::nullopt;
    auto restored = engine::ProgressBackups::RestorePrefs(data);
    if (!restored) spdlog::error("the preference file is damaged and no backup can restore it");
    // Null here means that no backup could restore the file, yet the caller gets the same null for
    // an undamaged one; only the log tells them apart.
    return restored;
}

void DataFolderStart::KeepBackup(const std::filesystem::path& data, int keep) {
    if (keep <= 0) return;
    const auto backup = engine::ProgressBackups::Take(data, engine::Device::Version(), keep);
    if (!backup.manifest) spdlog::error("no backup of the progress was kept at this start: {}", backup.error);
}

void DataFolderStart::ShowRestoredNotice() {
    engine::DeviceTools::ShowToast(TextManager::Instance()(kRestoredText), kLongToast);
}

}  // namespace app
