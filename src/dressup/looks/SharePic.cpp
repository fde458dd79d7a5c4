/*
 * Takes a screen picture as a coroutine: it waits for the frame to end, encodes the screen as PNG,
 * writes it under a time-stamped name and passes the full path to the share call. A failed read,
 * encoding or write ends the routine with a log entry, before lastFile_ changes.
 */
#include "dressup/looks/SharePic.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "dressup/wardrobe/Tools.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"
#include "platform/render/Capture.h"
#include "platform/render/Texture.h"

namespace dressup {

void SharePic::Screenshot() { StartCoroutine(TakeAndShare()); }

engine::Routine SharePic::TakeAndShare() {
    co_await engine::EndOfFrame{};
    auto screen = engine::Capture::ReadScreen();
    const auto png = screen ? screen->EncodeToPNG() : std::vector<std::uint8_t>{};
    const std::string name = FileName(engine::WallClock::LocalNow());
    if (png.empty() ||
        !engine::Files::WriteAllBytes(name, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
        spdlog::error("the screenshot {} could not be written", name);
        co_return;
    }
    lastFile_ = (engine::DataFolder::Path() / name).string();
    spdlog::info("share \"{}\" ({}, {})", kShareSubject, "image/png", kChooserTitle);
    co_await Tools::ShareScreenshotWithText(kShareText, lastFile_);
}

std::string SharePic::FileName(const engine::LocalDateTime& t) const {
    // The stamp normally takes 19 characters and a terminator; snprintf cuts off anything beyond
    // the buffer.
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d-%02d-%04d_%02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute, t.second);
    return std::string(stamp) + "_" + ScreenshotName;
}

void SharePic::Clear_SavedScreenShots() {
    std::error_code ec;
    // If the folder cannot be opened, ec is set and the loop has no entries. A failed removal is
    // logged and the loop goes on.
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::Path(), ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".png") continue;
        std::filesystem::remove(entry.path(), ec);
        if (ec) spdlog::warn("cannot delete {}: {}", entry.path().string(), ec.message());
    }
}

}  // namespace dressup
