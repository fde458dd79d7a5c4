/*
 * Turns each interface piece into SVG text, draws it as a sprite and keeps the result in a map.
 * Get looks in the map first; on a miss, Draw asks Source for the shapes, and Source wraps them
 * with Svg. Adding a piece needs an enum value and a case in Source.
 */
#include "dressup/wardrobe/WardrobeArt.h"

#include <spdlog/spdlog.h>

#include <map>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/render/VectorArt.h"

namespace dressup {
namespace {

using Piece = WardrobeArt::Piece;

// The view box has the same size as the picture, so shape coordinates are in picture units: 76 by
// 40 gives the view box "0 0 76 40".
std::string Svg(int width, int height, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) + "\">" +
           body + "</svg>";
}

std::string Source(Piece piece) {
    switch (piece) {
        case Piece::Cell:
            // The lower rectangle is the same shape moved down by 4, so it shows as a rim under
            // the face, which ends at 182 while the rim ends at 186.
            return Svg(190, 190,
                       "<rect x='4' y='8' width='182' height='178' rx='30' fill='#ecd3e2'/>"
                       "<rect x='4' y='4' width='182' height='178' rx='30' fill='#ffffff' stroke='#f7c6d8' "
                       "stroke-width='4'/>");
        case Piece::CellSelected:
            // Half of the 8-wide outline lies outside the face, so it reaches from 0 to 190 and
            // just fits the picture; a wider one would be cut off.
            return Svg(190, 190,
                       "<rect x='4' y='8' width='182' height='178' rx='30' fill='#e79bb9'/>"
                       "<rect x='4' y='4' width='182' height='178' rx='30' fill='#ffe8f1' stroke='#ee7fa6' "
                       "stroke-width='8'/>"
                       "<circle cx='170' cy='20' r='15' fill='#ee7fa6' stroke='#ffffff' stroke-width='3'/>"
                       "<path d='M162 20 L168 26 L178 14' fill='none' stroke='#ffffff' stroke-width='5' "
                       "stroke-linecap='round' stroke-linejoin='round'/>");
        case Piece::Mask:
            // Has the same rectangle as the cell's face, so it covers the face exactly and leaves
            // the rim free. At 0.45 opacity the picture still shows through.
            return Svg(190, 190,
                       "<rect x='4' y='4' width='182' height='178' rx='30' fill='#3b2a40' fill-opacity='0.45'/>");
        case Piece::Lock:
            return Svg(64, 64,
                       "<circle cx='32' cy='32' r='30' fill='#c9b6ef' stroke='#ffffff' stroke-width='4'/>"
                       "<path d='M22 30 V24 A10 10 0 0 1 42 24 V30' fill='none' stroke='#ffffff' stroke-width='5'/>"
                       "<rect x='17' y='29' width='30' height='22' rx='5' fill='#ffffff'/>"
                       "<circle cx='32' cy='39' r='4' fill='#9d86d2'/>");
        case Piece::New:
            // The letters are drawn as strokes, so the badge needs no font and is not translated.
            return Svg(76, 40,
                       "<rect x='2' y='2' width='72' height='36' rx='18' fill='#ee7fa6' stroke='#ffffff' "
                       "stroke-width='3'/>"
                       "<path d='M17 28 V12 L27 28 V12 M44 12 H35 V28 H44 M35 20 H42 "
                       "M48 12 L52 28 L56 17 L60 28 L64 12' "
                       "fill='none' stroke='#ffffff' stroke-width='3.5' stroke-linecap='round' "
                       "stroke-linejoin='round'/>");
        case Piece::Level:
            // Just the plate; the cell template lays a text over it.
            return Svg(84, 44,
                       "<rect x='2' y='2' width='80' height='40' rx='20' fill='#f6cf6a' stroke='#ffffff' "
                       "stroke-width='3'/>");
        case Piece::Tab:
            return Svg(124, 124,
                       "<rect x='6' y='10' width='112' height='110' rx='28' fill='#f3dbe7'/>"
                       "<rect x='6' y='6' width='112' height='110' rx='28' fill='#fff7fa' stroke='#f7c6d8' "
                       "stroke-width='3'/>");
        case Piece::TabSelected:
            return Svg(124, 124,
                       "<rect x='6' y='10' width='112' height='110' rx='28' fill='#d86f96'/>"
                       "<rect x='6' y='6' width='112' height='110' rx='28' fill='#f7a8c4' stroke='#ffffff' "
                       "stroke-width='5'/>");
    }
    // Reached only by a value outside the enum, since each piece has its case above.
    return {};
}

// Vector art, so each cell piece is drawn at the size the cells show it.
std::shared_ptr<engine::Sprite> Draw(Piece piece) {
    // The name comes from the enum's order, for example "wardrobe/4" for New, so reordering the
    // enum renames the pictures.
    const std::string name = "wardrobe/" + std::to_string(static_cast<int>(piece));
    auto sprite = engine::Sprite::FromVector(engine::VectorArt::FromSource(Source(piece), name), name);
    if (!sprite) spdlog::error("wardrobe picture {} could not be drawn", static_cast<int>(piece));
    return sprite;
}

}  // namespace

std::shared_ptr<engine::Sprite> WardrobeArt::Get(Piece piece) {
    static std::map<Piece, std::shared_ptr<engine::Sprite>> drawn;
    // A missing entry is created as null and then filled through the reference. A failed drawing
    // stays null, so the next call tries again.
    auto& sprite = drawn[piece];
    if (!sprite) sprite = Draw(piece);
    return sprite;
}

}  // namespace dressup
