/*
 * Offers the game a toast, a country and a way to share a picture, each by handing the work to
 * other parts of the platform. ShareImage resolves the path, copies the file into the
 * shared-pictures folder when it lies elsewhere, and then asks the desktop to open it.
 */
#include "platform/device/DeviceTools.h"

#include <spdlog/spdlog.h>

#include "platform/device/DesktopOpener.h"
#include "platform/device/Device.h"
#include "platform/device/SharedPictures.h"
#include "platform/device/ToastOverlay.h"
#include "platform/io/AtomicFileWriter.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"

namespace engine {
namespace fs = std::filesystem;

void DeviceTools::ShowToast(std::string_view text, int duration) {
    ToastOverlay::Instance().Show(std::string(text), duration == 0 ? ToastOverlay::kShortSeconds : ToastOverlay::kLongSeconds);
}

std::string DeviceTools::GetPhoneGPSCountry() { return Device::Country(); }

fs::path DeviceTools::ShareImage(std::string_view path, std::string_view title, std::string_view link) {
    const fs::path given{std::string(path)};
    const fs::path source = given.is_absolute() ? given : DataFolder::Path() / given;
    std::error_code ec;
    // A path ending in a slash has no file name to give the copy. The error_code overload makes a
    // missing file answer false instead of throwing.
    if (!given.has_filename() || !fs::is_regular_file(source, ec)) {
        spdlog::warn("nothing to share at {}", source.string());
        return {};
    }
    fs::path shared = source;
    // A screenshot is already where other programs look; anything else is copied there.
    if (source.parent_path().lexically_normal() != SharedPictures::Folder().lexically_normal()) {
        const FileRead read = Files::ReadWhole(source);
        // Only the file name is kept, so pics/cat.png becomes cat.png directly in the shared
        // folder.
        const fs::path target = SharedPictures::Folder() / given.filename();
        fs::create_directories(target.parent_path(), ec);
        if (read.status != ReadStatus::Ok || ec || !AtomicFileWriter::Write(target, read.text)) {
            spdlog::warn("cannot share {}", source.string());
            return {};
        }
        shared = target;
    }
    spdlog::info("shared {} as {} ({} {})", source.string(), shared.string(), title, link);
    // The result is ignored: the path is returned even when no opener starts.
    DesktopOpener::Open(shared.string());
    return shared;
}

}  // namespace engine
