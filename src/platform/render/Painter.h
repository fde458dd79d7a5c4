#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;
class RenderTexture;
class Sprite;

// A corner of a triangle strip in screen coordinates, for trails and particles.
struct ColoredVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// One call the painter made on the renderer, kept when recording (benchmarks replay a frame's
// calls on a bare renderer to compare against).
struct PaintCommand {
    enum class Kind { Clear, Copy, Fill, Clip };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;  // Copy
    int sourceWidth = 0, sourceHeight = 0;  // Copy: the source rectangle's size
    float x = 0, y = 0, width = 0, height = 0;  // Copy, Fill: target; Clip: the limit (0 x 0: none)
    int sourceX = 0, sourceY = 0;
    double angle = 0;
    bool mirrored = false;
    Color color;  // Copy: tint; Clear, Fill: colour
};

// Draws into the current target of the renderer. Positions are screen coordinates (bottom-left
// origin, y up); `localToScreen` maps a drawable's local rectangle onto the target.
class Painter {
public:
    Painter(SDL_Renderer* renderer, std::uint64_t epoch, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    std::uint64_t Epoch() const { return epoch_; }

    void Clear(Color color);
    // Draws `source` (pixels, row 0 at the top) of the texture stretched over `local`.
    void DrawTexture(Texture& texture, const Rect& source, const Affine2D& localToScreen, const Rect& local,
                     Color tint, bool flipX = false, bool flipY = false);
    // Draws `source` (in the sprite's own pixels) of a sprite over `local`; vector art is drawn
    // from a rasterisation at the size it covers on the target.
    void DrawSprite(Sprite& sprite, const Rect& source, const Affine2D& localToScreen, const Rect& local, Color tint,
                    bool flipX = false, bool flipY = false);
    void DrawRenderTexture(RenderTexture& texture, const Rect& source, const Affine2D& localToScreen,
                           const Rect& local, Color tint);
    void FillRect(const Affine2D& localToScreen, const Rect& local, Color color);
    // Triangles (three vertices each) with an optional texture.
    void DrawTriangles(const std::vector<ColoredVertex>& vertices, Texture* texture);

    // Limits drawing to a screen rectangle (intersected with the current limit).
    void PushClip(const Rect& screen);
    void PopClip();
    // The current limit in screen coordinates.
    Rect ClipRect() const;

    // On: vector art is rasterised at exactly the drawn size even while that size changes (for
    // frames that are read back, like screenshots).
    void SetExactPictures(bool exact) { exactPictures_ = exact; }
    // Whether a picture was drawn from a rasterisation of another size (the next frame should
    // draw again, once the size holds still).
    bool DrewApproximately() const { return drewApproximately_; }

    // From now on nothing reaches the renderer: every draw only adds what it would draw (the
    // pixels' identity, where, how tinted, clipped) to a fingerprint, so two frames can be
    // compared without drawing either.
    void StartFingerprint();
    bool IsFingerprinting() const { return fingerprinting_; }
    std::uint64_t Fingerprint() const { return fingerprint_; }
    // Appends every renderer call from now on to `commands` (null stops recording).
    void RecordInto(std::vector<PaintCommand>* commands) { record_ = commands; }

    // Marks the frame as one a fingerprint cannot describe (pixels drawn by another camera).
    void MarkVolatile() { volatile_ = true; }
    bool IsVolatile() const { return volatile_; }

private:
    // Where a local rectangle lands on the target, in SDL coordinates.
    struct Placement {
        Vec2 origin, u, v, center;
        float width = 0, height = 0;
    };
    bool Place(const Affine2D& localToScreen, const Rect& local, bool flipX, bool flipY, Placement& out) const;
    void DrawPlaced(SDL_Texture* texture, const Rect& source, const Placement& at, Color tint);
    void DrawSdl(SDL_Texture* texture, const Rect& source, const Affine2D& localToScreen, const Rect& local,
                 Color tint, bool flipX, bool flipY);
    void ApplyClip();
    bool Visible(Vec2 center, float radius) const;
    // Whether a placement lies within one extent of the view around it.
    bool NearView(const Placement& at) const;

    SDL_Renderer* renderer_;
    std::uint64_t epoch_;
    int width_;
    int height_;
    std::vector<Rect> clips_;  // in SDL coordinates (top-left origin)
    bool exactPictures_ = false;
    bool drewApproximately_ = false;
    std::vector<PaintCommand>* record_ = nullptr;
    bool fingerprinting_ = false;
    bool volatile_ = false;
    std::uint64_t fingerprint_ = 0;
    void Mix(const void* data, std::size_t size);
    template <class... T>
    void MixAll(const T&... values) {
        (Mix(&values, sizeof values), ...);
    }
    void MixPlacement(const Placement& at);
};

}  // namespace engine
