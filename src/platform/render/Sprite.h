#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Texture;
class VectorArt;

// A picture: a rectangle of a texture with a pivot, drawn at 100 pixels per world unit.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    // `rect` in texture pixels (row 0 at the top); an empty rect takes the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {}, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = kDefaultPixelsPerUnit, std::string name = {});
    // A picture by resource path without extension ("SoureImage/tao/3img"), as .svg or .png. The
    // same file gives the same sprite, across app runs too; null when missing.
    static std::shared_ptr<Sprite> Load(std::string_view path);
    // Every picture directly in a resource folder, sorted by name.
    static std::vector<std::shared_ptr<Sprite>> LoadAll(std::string_view folder);
    // A picture file by "file://" address or plain path, at its own size; null when unreadable.
    static std::shared_ptr<Sprite> LoadFile(std::string_view address, Vec2 pivot = {0.5f, 0.5f});
    // A sprite over the whole of a vector picture, at its native size.
    static std::shared_ptr<Sprite> FromVector(std::shared_ptr<VectorArt> art, std::string name);
    static void ClearCache();

    const std::string& Name() const { return name_; }
    // The picture's pixels at its own size. Vector art is rasterised on first use: drawing goes
    // through ForShownSize and seldom needs this.
    Texture* GetTexture() const { return SharedTexture().get(); }
    const std::shared_ptr<Texture>& SharedTexture() const;
    // Whether there is a picture to draw, without rasterising anything.
    bool HasPixels() const { return texture_ || art_; }
    bool IsVector() const { return art_ != nullptr; }

    // What to draw the sprite from when its whole rectangle covers `shown` screen pixels: vector
    // art rasterised at that size (see VectorArt::At), raster art as it is.
    struct Shown {
        Texture* texture = nullptr;
        Rect rect;  // the sprite's rectangle in the texture's pixels
        bool approximate = false;
    };
    Shown ForShownSize(Vec2 shown, bool exact);
    // Vector art about to be shown at that size gets made ahead, off the main thread.
    void Prefetch(Vec2 shown);
    // The sprite's rectangle in texture pixels.
    const Rect& TextureRect() const { return rect_; }
    Vec2 PixelSize() const { return {rect_.width, rect_.height}; }
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vec2 BoundsSize() const { return PixelSize() / pixelsPerUnit_; }

private:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit, std::string name);
    Sprite(std::shared_ptr<VectorArt> art, std::string name);

    mutable std::shared_ptr<Texture> texture_;
    std::shared_ptr<VectorArt> art_;
    std::shared_ptr<Texture> shownTexture_;  // keeps the last rasterisation drawn alive
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
};

}  // namespace engine
