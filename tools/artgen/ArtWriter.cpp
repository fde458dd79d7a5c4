/*
 * Writes SVG texts under a root folder and keeps a manifest of their relative paths. Every
 * WriteSvg call must come before Finish, which deletes whatever the previous manifest lists and
 * this run did not name.
 */
#include "ArtWriter.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace artgen {
namespace {

constexpr const char* kManifest = "artgen.manifest";

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ArtWriter::ArtWriter(std::filesystem::path root) : root_(std::move(root)) {}

bool ArtWriter::WriteSvg(const std::string& path, const std::string& text) {
    const auto relative = path + ".svg";
    // Recorded before any file work, so unchanged files and failed writes also count as current
    // and Finish keeps them.
    paths_.insert(relative);
    const auto file = root_ / relative;
    std::error_code ec;
    // The existence test matters for empty text, since ReadAll also returns an empty string for a
    // missing file.
    if (std::filesystem::exists(file, ec) && ReadAll(file) == text) return true;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::cerr << "artgen: cannot write " << file << "\n";
        ok_ = false;
        return false;
    }
    ++written_;
    return true;
}

bool ArtWriter::Finish() {
    const auto manifest = root_ / kManifest;
    // The old list must be read before the manifest is truncated below. On a first run it is empty
    // and nothing is removed.
    std::istringstream previous(ReadAll(manifest));
    for (std::string line; std::getline(previous, line);) {
        if (line.empty() || paths_.contains(line)) continue;
        std::error_code ec;
        std::filesystem::remove(root_ / line, ec);
    }
    std::ofstream out(manifest, std::ios::binary | std::ios::trunc);
    for (const auto& p : paths_) out << p << "\n";
    return ok_ && static_cast<bool>(out);
}

}  // namespace artgen
