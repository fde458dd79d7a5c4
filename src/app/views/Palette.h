#pragma once

#include "platform/core/Math.h"

// The art direction's colours for everything the game draws in code; the generated art takes its
// own from tools/artgen/params/palette.json.
namespace app::ui {

// Text and lines on light ground.
inline constexpr engine::Color kInk = engine::Color::Hex(0x7A4A63);
// Softer text beside controls.
inline constexpr engine::Color kDusk = engine::Color::Hex(0x6B4F7A);
// Links.
inline constexpr engine::Color kPlum = engine::Color::Hex(0x8A5CA8);
// Cards, idle tabs, handles.
inline constexpr engine::Color kPaper = engine::Color::Hex(0xFFF4F8);
// The chosen tab.
inline constexpr engine::Color kRose = engine::Color::Hex(0xF6AEC8);
inline constexpr engine::Color kMint = engine::Color::Hex(0xBFE8DA);
inline constexpr engine::Color kLilac = engine::Color::Hex(0xD9CCFF);
// Backdrops: the dress-up screens and the cat house.
inline constexpr engine::Color kBlush = engine::Color::Hex(0xFCE4EC);
inline constexpr engine::Color kCream = engine::Color::Hex(0xFFF3E0);
// The shaded underside of a cloud.
inline constexpr engine::Color kCloudShade = engine::Color::Hex(0xE6E9F7);
inline constexpr engine::Color kWhite = engine::Color::White();
// A glint of light (the cat house's merge flash).
inline constexpr engine::Color kGlint = engine::Color{1, 1, 0.8f, 0.8f};

// The cat house's warmer set: ink, paper, honey and the soft accents of its panels.
inline constexpr engine::Color kBark = engine::Color::Hex(0x6B4A3A);
inline constexpr engine::Color kMilk = engine::Color::Hex(0xFFF6E6);
inline constexpr engine::Color kHoney = engine::Color::Hex(0xFFC872);
inline constexpr engine::Color kLeaf = engine::Color::Hex(0xA8E0C8);
inline constexpr engine::Color kPeony = engine::Color::Hex(0xF7A8B8);
inline constexpr engine::Color kSky = engine::Color::Hex(0xBFE3F7);
// The dimmed screen behind a window.
inline constexpr engine::Color kDim = engine::Color{0, 0, 0, 0.55f};
// A cat's shadow on its cell, a locked cat in the store, and the flashes of a merge and a sale.
inline constexpr engine::Color kCatShadow = engine::Color{0.42f, 0.29f, 0.23f, 0.3f};
inline constexpr engine::Color kLockedCat = engine::Color{24 / 255.0f, 24 / 255.0f, 24 / 255.0f, 1};
inline constexpr engine::Color kMergeFlash = engine::Color{1, 0.95f, 0.6f, 0.9f};
inline constexpr engine::Color kSellFlash = engine::Color{1, 0.8f, 0.4f, 0.9f};

// `colour` with its alpha replaced.
constexpr engine::Color Translucent(engine::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

}  // namespace app::ui
