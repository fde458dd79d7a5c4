#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ArtTables.h"
#include "Drawing.h"

namespace artgen {

struct NamedSvg {
    std::string path;  // resource path without extension
    std::string text;
};

// Interface pictures: thumbnail cards, the start view's localised buttons and logo, and the
// generic pieces of the start and loading screens. No letters: the game draws labels itself.
class UiPainter {
public:
    explicit UiPainter(const ArtTables& tables);

    // The soft rounded card a thumbnail sits on, filling size x size.
    Drawing Card(double size, int tone) const;
    std::vector<NamedSvg> Sprites() const;

private:
    const ArtTables& tables_;
    Colour Tone(int tone) const;
};

}  // namespace artgen
