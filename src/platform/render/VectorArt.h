#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Texture;

// A vector picture file (SVG) rasterised on demand at the pixel sizes it is drawn at, so every
// draw copies pixels one to one instead of stretching a picture made at another size.
class VectorArt : public std::enable_shared_from_this<VectorArt> {
public:
    // The picture in an SVG file, its size read from the file's header without rasterising it.
    // Null when the file is not an SVG with a readable size.
    static std::shared_ptr<VectorArt> Open(const std::filesystem::path& file);
    // A vector picture from SVG text made in code; null when its size cannot be read.
    static std::shared_ptr<VectorArt> FromSource(std::string svg, std::string name);

    // The file it was opened from (empty for one made from text).
    const std::filesystem::path& File() const { return file_; }
    // The picture's own size in pixels, as its file declares it.
    Vec2 NativeSize() const { return native_; }
    // The picture at its own size (made on first use).
    const std::shared_ptr<Texture>& Native();
    // The texture to draw when the picture covers `width` x `height` screen pixels. `exact`
    // rasterises that size at once; otherwise a size that keeps changing (a running scale tween)
    // is drawn from the nearest larger rasterisation until it holds still for a frame.
    // `approximate` tells whether the returned texture differs from the asked size.
    std::shared_ptr<Texture> At(int width, int height, bool exact, bool* approximate = nullptr);
    // Starts making the picture off the main thread when it is about to be drawn at that size
    // (within a page of the view) and nothing of it is held yet; nothing when that is off.
    void Prefetch(int width, int height);
    // Rasterisations currently held (for memory accounting and tests).
    int HeldSizes() const { return static_cast<int>(sized_.size()); }

    // Sizes kept per picture besides those drawn in the current frame; the least recently drawn
    // one goes first.
    static constexpr int kMaxSizes = 3;

    // On (a window): a picture's first rasterisation that need not be exact is made off the main
    // thread, one picture after another, and handed over at the start of a later frame; until
    // then At gives null (the picture is left out, its frame marked approximate). Off: at once.
    static void SetBackgroundRasterising(bool background);
    // Drops the waiting work and waits for the picture being made (the app's shutdown).
    static void StopBackgroundRasterising();

private:
    struct Sized {
        int width;
        int height;
        std::shared_ptr<Texture> texture;
        int lastUsedFrame;
    };

    VectorArt(std::filesystem::path file, std::string source, std::string name, Vec2 native)
        : file_(std::move(file)), source_(std::move(source)), name_(std::move(name)), native_(native) {}
    std::shared_ptr<Texture> Rasterise(int width, int height) const;
    void Arrived(int width, int height, std::shared_ptr<Texture> texture);
    friend class BackgroundRasteriser;
    std::shared_ptr<Texture> Keep(int width, int height, std::shared_ptr<Texture> texture);
    const Sized* SmallestCovering(int width, int height) const;

    std::filesystem::path file_;
    std::string source_;  // the SVG text when made in code
    std::string name_;
    Vec2 native_;
    std::shared_ptr<Texture> nativeTexture_;
    std::vector<Sized> sized_;
    int lastAskedWidth_ = 0;
    int lastAskedHeight_ = 0;
    int lastAskedFrame_ = -1;
    bool pending_ = false;  // a first rasterisation is being made off the main thread
};

}  // namespace engine
