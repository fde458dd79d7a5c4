#include "platform/io/Files.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/io/AtomicFileWriter.h"
#include "platform/io/DataFolder.h"

namespace engine {
namespace fs = std::filesystem;

std::optional<fs::path> Files::Resolve(std::string_view path) {
    if (path.empty()) return std::nullopt;
    const auto& root = DataFolder::Path();
    const fs::path given{std::string(path)};
    auto full = (given.is_absolute() ? given : root / given).lexically_normal();
    if (!full.has_filename() && full.has_relative_path()) full = full.parent_path();
    const auto inside = full.lexically_relative(root);
    if (inside.empty() || *inside.begin() == "..") {
        spdlog::warn("refused a path outside the data folder: {}", path);
        return std::nullopt;
    }
    return full;
}

bool Files::Exists(std::string_view path) {
    const auto full = Resolve(path);
    std::error_code ec;
    return full && fs::exists(*full, ec);
}

bool Files::FileExists(std::string_view path) {
    const auto full = Resolve(path);
    std::error_code ec;
    return full && fs::is_regular_file(*full, ec);
}

bool Files::FolderExists(std::string_view path) {
    const auto full = Resolve(path);
    std::error_code ec;
    return full && fs::is_directory(*full, ec);
}

bool Files::CreateFolder(std::string_view path) {
    const auto full = Resolve(path);
    if (!full) return false;
    std::error_code ec;
    fs::create_directories(*full, ec);
    if (fs::is_directory(*full, ec)) return true;
    spdlog::error("cannot create folder {}: {}", full->string(), ec.message());
    return false;
}

std::optional<std::string> Files::ReadAllText(std::string_view path) {
    const auto full = Resolve(path);
    std::error_code ec;
    if (!full || !fs::is_regular_file(*full, ec)) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        spdlog::error("cannot read {}", full->string());
        return std::nullopt;
    }
    return text.str();
}

bool Files::WriteAllBytes(std::string_view path, std::string_view bytes) {
    const auto full = Resolve(path);
    if (!full) return false;
    std::error_code ec;
    if (fs::is_directory(*full, ec)) {
        spdlog::error("cannot write {}: a folder is there", full->string());
        return false;
    }
    return AtomicFileWriter::Write(*full, bytes);
}

bool Files::Delete(std::string_view path) {
    const auto full = Resolve(path);
    if (!full) return false;
    std::error_code ec;
    const auto status = fs::symlink_status(*full, ec);
    if (status.type() == fs::file_type::not_found) return true;
    if (status.type() == fs::file_type::directory) {
        spdlog::error("cannot delete {}: it is a folder", full->string());
        return false;
    }
    if (fs::remove(*full, ec)) return true;
    spdlog::error("cannot delete {}: {}", full->string(), ec.message());
    return false;
}

}  // namespace engine
