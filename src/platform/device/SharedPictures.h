#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The folder where the player's screenshots go so other programs find them: "dresscat" in the
// XDG pictures folder for the player's own data folder, else "SharedPictures" in the data folder
// (a data folder chosen with --data-dir keeps everything of that run inside it).
class SharedPictures {
public:
    static constexpr const char* kDataSubfolder = "SharedPictures";

    static std::filesystem::path Folder();
    // Writes a whole picture into the folder (made when missing) under a name no other picture
    // has: `stem` + `extension`, else `stem` + "_2" + `extension`, "_3"... The written path,
    // empty (logged) when it cannot be written.
    static std::filesystem::path WriteNew(const std::string& stem, const std::string& extension, std::string_view bytes);
    // The XDG pictures folder: $XDG_PICTURES_DIR, else the entry of user-dirs.dirs; empty when
    // neither names an absolute folder.
    static std::filesystem::path XdgPicturesFolder();
};

}  // namespace engine
