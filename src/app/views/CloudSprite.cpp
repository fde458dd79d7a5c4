/*
 * Paints the cloud pixel by pixel, with colour from the row and alpha from a union of discs, and
 * shares the one sprite among all callers. The sprite is kept in a function static, so the
 * painting cost is paid on the first successful call.
 */
#include "app/views/CloudSprite.h"

#include <algorithm>
#include <cmath>

#include "app/views/Palette.h"
#include "platform/render/Texture.h"

namespace app {
namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 340;

struct Puff {
    float x, y, r;
};

// Overlapping discs: a flat bottom row and a few bumps on top.
constexpr Puff kPuffs[] = {{110, 200, 90}, {230, 150, 120}, {360, 170, 105}, {430, 220, 75},
                           {170, 240, 80}, {300, 240, 85},  {60, 240, 55}};

// Finds how deep the point lies inside the disc that covers it best; negative means outside them
// all. Taking the maximum merges the discs without seams.
float Coverage(float x, float y) {
    float best = -1e9f;
    for (const Puff& p : kPuffs) best = std::max(best, p.r - std::hypot(x - p.x, y - p.y));
    // Halving the depth gives a soft edge two pixels wide: 0 on the rim, 0.5 one pixel in, 1 from
    // two pixels in.
    return std::clamp(best / 2.0f, 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<engine::Sprite> CloudSprite::Get() {
    static std::shared_ptr<engine::Sprite> sprite;
    if (sprite) return sprite;
    auto texture = engine::Texture::Create(kWidth, kHeight, engine::Texture::Format::RGBA32, "Cloud");
    // The static stays empty on failure, so the next call tries again.
    if (!texture) return nullptr;
    const engine::Color top = ui::kWhite;
    const engine::Color shade = ui::kCloudShade;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Sampling at pixel centres.
            const float fx = static_cast<float>(x) + 0.5f;
            const float fy = static_cast<float>(y) + 0.5f;
            // Plain white up to 120, an even mix at 220, and full shade from 320 on.
            engine::Color c = engine::Color::Lerp(top, shade, std::clamp((fy - 120.0f) / 200.0f, 0.0f, 1.0f));
            c.a = Coverage(fx, fy);
            texture->SetPixel(x, y, c);
        }
    texture->Apply();
    sprite = engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit, "Cloud");
    return sprite;
}

}  // namespace app
