#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace artgen {

// Writes the generated files under one folder, leaves files whose content did not change untouched
// (so their times stay put) and removes the files an earlier run wrote that this run did not.
class ArtWriter {
public:
    explicit ArtWriter(std::filesystem::path root);

    // `path` is a resource path without extension, e.g. "SoureImage/tao/3img".
    bool WriteSvg(const std::string& path, const std::string& text);
    // Removes stale files and records this run's list. Returns false on a file error.
    bool Finish();

    int Written() const { return written_; }
    int Total() const { return static_cast<int>(paths_.size()); }

private:
    std::filesystem::path root_;
    std::set<std::string> paths_;
    int written_ = 0;
    bool ok_ = true;
};

}  // namespace artgen
