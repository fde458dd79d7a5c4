#include "platform/device/DeviceTools.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <sstream>

#include "platform/device/DesktopOpener.h"
#include "platform/device/Device.h"
#include "platform/device/ToastOverlay.h"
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
    if (!given.has_filename() || !fs::is_regular_file(source, ec)) {
        spdlog::warn("nothing to share at {}", source.string());
        return {};
    }
    std::ifstream in(source, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string target = std::string(kSharedFolder) + "/" + given.filename().string();
    if (!in || !Files::CreateFolder(kSharedFolder) || !Files::WriteAllBytes(target, bytes.str())) {
        spdlog::warn("cannot share {}", source.string());
        return {};
    }
    const fs::path copy = DataFolder::Path() / target;
    spdlog::info("shared {} as {} ({} {})", source.string(), copy.string(), title, link);
    DesktopOpener::Open(copy.string());
    return copy;
}

}  // namespace engine
