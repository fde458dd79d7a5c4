/*
 * Polls the subclass's state every half second and writes it only when its text has changed;
 * pausing and quitting go through the same Keep.
 */
#include "dressup/data/KeptFile.h"

#include <filesystem>

namespace dressup {

void KeptFile::StartKeeping() {
    if (keeping_) return;
    keeping_ = true;
    InvokeRepeating(kKeepEverySeconds, kKeepEverySeconds, [this] { Keep(); });
}

void KeptFile::Keep() {
    if (!keeping_) return;
    const std::optional<std::string> text = KeptText();
    if (!text || *text == written_) return;
    const std::string folder = std::filesystem::path(file_).parent_path().string();
    // A failed write leaves written_ as it was, so the next Keep tries again.
    if (engine::Files::CreateFolder(folder) && engine::Files::WriteAllText(file_, *text)) written_ = *text;
}

void KeptFile::OnApplicationPause(bool paused) {
    if (paused) Keep();
}

void KeptFile::OnApplicationQuit() { Keep(); }

}  // namespace dressup
