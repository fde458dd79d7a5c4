/*
 * Picks the folder for screenshots and writes a picture there under a free name. WriteNew asks
 * Folder for the place, creates it, then tries numbered names until one is free and hands the
 * bytes to AtomicFileWriter. Folder looks for the XDG pictures folder only while DataFolder is on
 * its default; otherwise, or when none is found, it stays inside the data folder.
 */
#include "platform/device/SharedPictures.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/io/AtomicFileWriter.h"
#include "platform/io/DataFolder.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr int kMaxNameTries = 1000;

fs::path AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    fs::path path(value);
    return path.is_absolute() ? path : fs::path{};
}

// XDG_PICTURES_DIR="$HOME/Pictures" in user-dirs.dirs; only $HOME is expanded there.
fs::path FromUserDirs() {
    fs::path config = AbsoluteEnv("XDG_CONFIG_HOME");
    const fs::path home = AbsoluteEnv("HOME");
    if (config.empty() && !home.empty()) config = home / ".config";
    if (config.empty()) return {};
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        // The prefix test comes first, so back() is not reached on an empty line. The first
        // matching entry decides the result and later ones are not read.
        if (!line.starts_with(key) || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.starts_with("$HOME")) {
            if (home.empty()) return {};
            // 5 is the length of "$HOME", so "$HOME/Pictures" with a home of /home/player becomes
            // /home/player/Pictures.
            value = home.string() + value.substr(5);
        }
        fs::path path(value);
        // "$HOME/" alone means the user switched the folder off.
        if (!path.is_absolute() || path.lexically_normal() == (home / "").lexically_normal()) return {};
        return path;
    }
    return {};
}

}  // namespace

fs::path SharedPictures::XdgPicturesFolder() {
    if (fs::path env = AbsoluteEnv("XDG_PICTURES_DIR"); !env.empty()) return env;
    return FromUserDirs();
}

fs::path SharedPictures::Folder() {
    if (DataFolder::IsDefault())
        if (fs::path pictures = XdgPicturesFolder(); !pictures.empty()) return pictures / "dresscat";
    return DataFolder::Path() / kDataSubfolder;
}

fs::path SharedPictures::WriteNew(const std::string& stem, const std::string& extension, std::string_view bytes) {
    const fs::path folder = Folder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        spdlog::error("cannot create the pictures folder {}: {}", folder.string(), ec.message());
        return {};
    }
    for (int n = 1; n <= kMaxNameTries; ++n) {
        const fs::path file = folder / (stem + (n == 1 ? "" : "_" + std::to_string(n)) + extension);
        // AtomicFileWriter replaces an existing target, so this test is what keeps older pictures.
        // symlink_status does not follow links, so a dangling link counts as a taken name too.
        if (fs::exists(fs::symlink_status(file, ec))) continue;
        if (!AtomicFileWriter::Write(file, bytes)) return {};
        return file;
    }
    spdlog::error("no free picture name for {} in {}", stem, folder.string());
    return {};
}

}  // namespace engine
