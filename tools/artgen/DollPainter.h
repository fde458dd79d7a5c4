#pragma once

#include "ArtTables.h"
#include "Drawing.h"

namespace artgen {

// Wardrobe item pictures on the shared doll canvas (600 x 1000, the doll standing at its centre),
// so that every picture stacks exactly on the others.
class DollPainter {
public:
    static constexpr double kWidth = 600, kHeight = 1000;

    explicit DollPainter(const ArtTables& tables);

    // The item as drawn on the doll; coats and hair carry the tint roles of their shapes.
    Drawing Item(const WardrobeItem& item) const;
    // A pale head that hair, face and head items are shown on in their thumbnails.
    Drawing Mannequin() const;
    // The part of the canvas a thumbnail of this category frames.
    static Box Frame(int category);
    // Whether thumbnails of this category sit on the mannequin head.
    static bool ShownOnHead(int category);
    Look LookOf(const WardrobeItem& item) const;

private:
    const ArtTables& tables_;
    std::map<int, int> suitOfItem_;

    Colour C(const std::string& name) const { return tables_.ColourNamed(name); }
    void Body(Drawing& d, const Look& look) const;
    void Face(Drawing& d, const Look& look) const;
    void FrontHair(Drawing& d, const Look& look) const;
    void BackHair(Drawing& d, const Look& look) const;
    void Top(Drawing& d, const Look& look) const;
    void Skirt(Drawing& d, const Look& look, int id) const;
    void Trousers(Drawing& d, const Look& look) const;
    void Coat(Drawing& d, const Look& look) const;
    void Socks(Drawing& d, const Look& look) const;
    void Shoes(Drawing& d, const Look& look) const;
    void Bag(Drawing& d, const Look& look) const;
    void FaceDecoration(Drawing& d, const Look& look) const;
    void Accessory(Drawing& d, const Look& look) const;
    void Print(Drawing& d, const std::vector<Pt>& area, const Look& look, Tint tint) const;
};

}  // namespace artgen
