/*
 * Draws textures, sprites, rectangles and triangles through an SDL_Renderer, converting from y-up
 * coordinates to SDL's y-down ones. Texture and sprite draws go through Place, which works out the
 * target position and rejects what cannot show, and then DrawPlaced, which issues the copy. Once
 * StartFingerprint has been called, the draw calls hash their arguments instead of rendering. The
 * clip stack is kept in SDL coordinates and its top entry feeds both the visibility tests and the
 * renderer.
 */
#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace engine {
namespace {

// The added half rounds to the nearest step, so 0.5 becomes 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// 99.995 becomes 100, while 99.9 is left as it is.
float SnapToPixel(float v) {
    const float whole = std::round(v);
    return std::fabs(v - whole) < 0.01f ? whole : v;
}

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Rectangles that do not overlap give a zero width or height, which the visibility tests take as
// nothing to draw.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::uint64_t epoch, int width, int height)
    : renderer_(renderer), epoch_(epoch), width_(width), height_(height) {}

void Painter::StartFingerprint() {
    fingerprinting_ = true;
    fingerprint_ = 14695981039346656037ull;
    // The target size is part of the hash, so the same draws on another size give a different
    // start.
    MixAll(width_, height_);
}

void Painter::Mix(const void* data, std::size_t size) {
    // FNV-1a: quick, and a frame's worth of draws is small.
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) fingerprint_ = (fingerprint_ ^ bytes[i]) * 1099511628211ull;
}

// The centre is left out because it follows from the origin, u and v.
void Painter::MixPlacement(const Placement& at) {
    MixAll(at.origin.x, at.origin.y, at.u.x, at.u.y, at.v.x, at.v.y, at.width, at.height);
}

void Painter::Clear(Color color) {
    if (fingerprinting_) {
        MixAll('C', color.r, color.g, color.b, color.a);
        return;
    }
    if (record_) record_->push_back({PaintCommand::Kind::Clear, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, color});
    const SDL_Color c = ToSdl(color);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    // FillRect sets no blend mode itself, so translucent fills after a clear need blending back
    // on.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ApplyClip();
}

// Like Visible, but with the limit widened by its own size on each side: an 800 pixel wide view
// accepts from -800 to 1600.
bool Painter::NearView(const Placement& at) const {
    Rect limit{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    if (!clips_.empty()) limit = Intersect(limit, clips_.back());
    if (limit.width <= 0 || limit.height <= 0) return false;
    const float radius = (at.width + at.height) * 0.5f;
    return at.center.x + radius >= limit.x - limit.width && at.center.y + radius >= limit.y - limit.height &&
           at.center.x - radius <= limit.x + 2 * limit.width && at.center.y - radius <= limit.y + 2 * limit.height;
}

bool Painter::Visible(Vec2 center, float radius) const {
    // `center` is in SDL coordinates, like the clip rectangles.
    Rect limit{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    if (!clips_.empty()) limit = Intersect(limit, clips_.back());
    if (limit.width <= 0 || limit.height <= 0) return false;
    return center.x + radius >= limit.x && center.y + radius >= limit.y && center.x - radius <= limit.x + limit.width &&
           center.y - radius <= limit.y + limit.height;
}

void Painter::DrawTexture(Texture& texture, const Rect& source, const Affine2D& localToScreen, const Rect& local,
                          Color tint, bool flipX, bool flipY) {
    if (tint.a <= 0.0f) return;
    if (fingerprinting_) {
        Placement at;
        // Draws that miss the target are left out of the hash, so changes out of view do not alter
        // it.
        if (!Place(localToScreen, local, flipX, flipY, at)) return;
        MixAll('T', texture.Id(), texture.Version(), source.x, source.y, source.width, source.height, tint.r, tint.g,
               tint.b, tint.a);
        MixPlacement(at);
        return;
    }
    SDL_Texture* sdl = texture.Upload(renderer_, epoch_);
    if (sdl != nullptr) DrawSdl(sdl, source, localToScreen, local, tint, flipX, flipY);
}

void Painter::DrawRenderTexture(RenderTexture& texture, const Rect& source, const Affine2D& localToScreen,
                                const Rect& local, Color tint) {
    if (tint.a <= 0.0f) return;
    if (fingerprinting_) {
        // Nothing of a render texture is hashed; the pass is marked volatile instead, even where
        // the draw would miss the target.
        MarkVolatile();
        return;
    }
    SDL_Texture* sdl = texture.Target(renderer_, epoch_);
    if (sdl != nullptr) DrawSdl(sdl, source, localToScreen, local, tint, false, false);
}

// In `out`, u runs along the texture's top edge and v down its left edge, both in SDL coordinates,
// so a flip simply reverses one of them. The sizes are filled in even when the result is false,
// which DrawSprite uses for prefetching.
bool Painter::Place(const Affine2D& m, const Rect& local, bool flipX, bool flipY, Placement& out) const {
    // Corners of the local rectangle that the texture's top-left, top-right and bottom-left land on.
    const float left = flipX ? local.x + local.width : local.x;
    const float right = flipX ? local.x : local.x + local.width;
    const float top = flipY ? local.y : local.y + local.height;
    const float bottom = flipY ? local.y + local.height : local.y;
    const auto toSdl = [&](float x, float y) {
        const Vec2 p = m.Apply({x, y});
        // With a height of 600, y 500 becomes 100.
        return Vec2{p.x, static_cast<float>(height_) - p.y};
    };
    out.origin = toSdl(left, top);
    out.u = toSdl(right, top) - out.origin;
    out.v = toSdl(left, bottom) - out.origin;
    // Sizes a hair off whole pixels (float camera maths) would send the software renderer down
    // its slow stretching path.
    out.width = SnapToPixel(out.u.Length());
    out.height = SnapToPixel(out.v.Length());
    // Returns before the centre is set, so callers must check the sizes before reading it.
    if (out.width < 0.01f || out.height < 0.01f) return false;
    out.center = out.origin + (out.u + out.v) * 0.5f;
    // Half the sum of the sides is at least half the diagonal (35 against 25 for 30 by 40), so a
    // rotated rectangle is not rejected while part of it shows.
    return Visible(out.center, (out.width + out.height) * 0.5f);
}

void Painter::DrawPlaced(SDL_Texture* texture, const Rect& source, const Placement& at, Color tint) {
    const SDL_Color c = ToSdl(tint);
    // The modulation stays on the SDL texture between draws, so it is set for each one.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                       static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
    // SDL turns the copy about the centre of this rectangle, so it is laid out unrotated around
    // the placement's centre.
    const SDL_FRect dst{SnapToPixel(at.center.x - at.width * 0.5f), SnapToPixel(at.center.y - at.height * 0.5f), at.width,
                        at.height};
    const float angle = std::atan2(at.u.y, at.u.x) * 180.0f / std::numbers::pi_v<float>;
    // A negative cross product means u and v have swapped handedness. With flipX alone, u points
    // left: the angle is 180 and the vertical flip added to it gives a horizontal mirror. With
    // both flips the product is positive and the half turn is enough.
    const bool mirrored = at.u.x * at.v.y - at.u.y * at.v.x < 0;
    if (record_)
        record_->push_back({PaintCommand::Kind::Copy, texture, src.w, src.h, dst.x, dst.y, dst.w, dst.h, src.x, src.y, angle,
                            mirrored, tint});
    if (!mirrored && std::fabs(angle) < 0.01f) {
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return;
    }
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Painter::DrawSdl(SDL_Texture* texture, const Rect& source, const Affine2D& m, const Rect& local, Color tint,
                      bool flipX, bool flipY) {
    Placement at;
    if (Place(m, local, flipX, flipY, at)) DrawPlaced(texture, source, at, tint);
}

void Painter::DrawSprite(Sprite& sprite, const Rect& source, const Affine2D& m, const Rect& local, Color tint,
                         bool flipX, bool flipY) {
    // The source size is a divisor below, so an empty source has to stop here.
    if (tint.a <= 0.0f || source.width <= 0 || source.height <= 0) return;
    Placement at;
    const Rect& whole = sprite.TextureRect();
    // Only what lands on the target is rasterised or uploaded; what lies within a view's extent
    // of it (the next page of a scrolled grid) is made ahead.
    if (!Place(m, local, flipX, flipY, at)) {
        // The size checks also make sure that Place got as far as setting the centre that NearView
        // reads.
        if (!exactPictures_ && at.width >= 0.01f && at.height >= 0.01f && NearView(at))
            sprite.Prefetch({at.width * whole.width / source.width, at.height * whole.height / source.height});
        return;
    }
    // The size the whole sprite would have at this scale: a source 50 wide out of 200, shown 100
    // wide, asks for 400.
    const Vec2 shown{at.width * whole.width / source.width, at.height * whole.height / source.height};
    // Also runs while fingerprinting, because the id and version of the chosen picture go into the
    // hash.
    const Sprite::Shown picture = sprite.ForShownSize(shown, exactPictures_);
    drewApproximately_ = drewApproximately_ || picture.approximate;
    if (picture.texture == nullptr) return;
    // Carries the source over into the picture's own pixels: if the picture is twice the sprite's
    // size, a source starting 10 in starts 20 in.
    const float sx = picture.rect.width / whole.width;
    const float sy = picture.rect.height / whole.height;
    const Rect scaled{picture.rect.x + (source.x - whole.x) * sx, picture.rect.y + (source.y - whole.y) * sy,
                      source.width * sx, source.height * sy};
    if (fingerprinting_) {
        MixAll('S', picture.texture->Id(), picture.texture->Version(), scaled.x, scaled.y, scaled.width, scaled.height,
               tint.r, tint.g, tint.b, tint.a);
        MixPlacement(at);
        return;
    }
    SDL_Texture* sdl = picture.texture->Upload(renderer_, epoch_);
    if (sdl != nullptr) DrawPlaced(sdl, scaled, at, tint);
}

void Painter::FillRect(const Affine2D& m, const Rect& local, Color color) {
    if (color.a <= 0.0f) return;
    // The corners go round the rectangle, so 0 and 2 are opposite; the bounds and the triangle
    // split below depend on that.
    const Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.width, local.y}),
                             m.Apply({local.x + local.width, local.y + local.height}),
                             m.Apply({local.x, local.y + local.height})};
    if (fingerprinting_) {
        MixAll('F', color.r, color.g, color.b, color.a);
        for (const Vec2& p : corners) MixAll(p.x, p.y);
        return;
    }
    const SDL_Color c = ToSdl(color);
    // The edges stay level and upright here, so a plain fill will do; min and max cover scales
    // that mirror the rectangle.
    if (m.b == 0 && m.c == 0) {
        const float x0 = std::min(corners[0].x, corners[2].x);
        const float x1 = std::max(corners[0].x, corners[2].x);
        const float y0 = std::min(corners[0].y, corners[2].y);
        const float y1 = std::max(corners[0].y, corners[2].y);
        const SDL_FRect r{x0, static_cast<float>(height_) - y1, x1 - x0, y1 - y0};
        if (record_) record_->push_back({PaintCommand::Kind::Fill, nullptr, 0, 0, r.x, r.y, r.w, r.h, 0, 0, 0, false, color});
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    std::vector<ColoredVertex> triangles;
    // Two triangles sharing the diagonal from corner 0 to corner 2 cover a turned or skewed
    // rectangle.
    for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back({corners[i], color, {}});
    DrawTriangles(triangles, nullptr);
}

void Painter::DrawTriangles(const std::vector<ColoredVertex>& vertices, Texture* texture) {
    if (vertices.size() < 3) return;
    if (fingerprinting_) {
        MixAll('G', texture ? texture->Id() : 0, texture ? texture->Version() : 0);
        for (const auto& v : vertices)
            MixAll(v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a, v.uv.x, v.uv.y);
        return;
    }
    std::vector<SDL_Vertex> sdl;
    sdl.reserve(vertices.size());
    for (const auto& v : vertices)
        sdl.push_back({{v.position.x, static_cast<float>(height_) - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    SDL_Texture* t = texture ? texture->Upload(renderer_, epoch_) : nullptr;
    if (t != nullptr) {
        // Clears any tint left by DrawPlaced, since the vertices carry their own colours.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    // Integer division drops an incomplete last triangle: 8 vertices draw 6.
    SDL_RenderGeometry(renderer_, t, sdl.data(), static_cast<int>(sdl.size() / 3 * 3), nullptr, 0);
}

void Painter::PushClip(const Rect& screen) {
    // With a height of 600, a clip at y 100 and 50 high starts at 450 in SDL coordinates.
    Rect sdl{screen.x, static_cast<float>(height_) - (screen.y + screen.height), screen.width, screen.height};
    // Each entry is already cut to the one below, so the top alone is the full clip and popping it
    // brings back the outer one.
    if (!clips_.empty()) sdl = Intersect(sdl, clips_.back());
    clips_.push_back(sdl);
    ApplyClip();
}

// Popping an empty stack removes nothing and still reapplies the clip.
void Painter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

// Converts back to the y-up coordinates that PushClip takes; without a clip it is the whole
// target.
Rect Painter::ClipRect() const {
    if (clips_.empty()) return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    const Rect& c = clips_.back();
    return {c.x, static_cast<float>(height_) - (c.y + c.height), c.width, c.height};
}

void Painter::ApplyClip() {
    if (fingerprinting_) {
        // An empty stack goes in as an all-zero rectangle, here and in the recorded command.
        const Rect c = clips_.empty() ? Rect{} : clips_.back();
        MixAll('K', c.x, c.y, c.width, c.height);
        return;
    }
    if (record_) {
        const Rect c = clips_.empty() ? Rect{} : clips_.back();
        record_->push_back({PaintCommand::Kind::Clip, nullptr, 0, 0, c.x, c.y, c.width, c.height, 0, 0, 0, false, {}});
    }
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    // Rounds outward so partly covered pixels stay inside: 10.4 to 20.2 becomes 10 to 21.
    const int x0 = static_cast<int>(std::floor(c.x));
    const int y0 = static_cast<int>(std::floor(c.y));
    const int x1 = static_cast<int>(std::ceil(c.x + c.width));
    const int y1 = static_cast<int>(std::ceil(c.y + c.height));
    // An empty clip still spans one pixel here; draws that go through Place have been rejected by
    // then.
    const SDL_Rect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine
