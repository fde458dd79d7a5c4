/*
 * Loads a look's picture by slot number and measures which part of it is drawn. The measuring
 * tests alpha bytes row by row and turns the result into a box on the sprite's upward axis.
 */
#include "dressup/room/RoomBodyPicture.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "dressup/data/DataManager.h"
#include "platform/render/Texture.h"

namespace dressup {

std::shared_ptr<engine::Sprite> LoadBodyPicture(int slot) {
    const std::string address = DataManager::BodyPngWWWPath() + std::to_string(slot) + ".jpg";
    auto sprite = engine::Sprite::LoadFile(address, {0, 0});
    if (!sprite) spdlog::warn("the look picture {} cannot be read", address);
    return sprite;
}

engine::Rect DrawnBounds(const engine::Texture& picture) {
    const int width = picture.Width();
    const int height = picture.Height();
    if (picture.GetFormat() != engine::Texture::Format::RGBA32)
        return {0, 0, static_cast<float>(width), static_cast<float>(height)};
    const SDL_Surface* surface = picture.Surface();
    // The box starts inside out, so the first visible pixel sets all four sides. With height 100
    // and visible rows 10 to 59, y becomes 100 - 1 - 59 = 40 and the height 50.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        // Rows are pitch bytes apart, which can be more than width * 4.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // right is still -1 when no pixel was visible.
    if (right < 0) return {};
    // Rows count down from the top; the sprite's y runs up from its lower edge.
    return {static_cast<float>(left), static_cast<float>(height - 1 - bottom), static_cast<float>(right - left + 1),
            static_cast<float>(bottom - top + 1)};
}

}  // namespace dressup
