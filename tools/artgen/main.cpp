// Draws every picture the game's tables and screens name, as SVG files under one output folder.
// Usage: artgen --tables DIR --params DIR --out DIR

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>

#include "ArtTables.h"
#include "ArtWriter.h"
#include "CatHousePainter.h"
#include "GuidePainter.h"
#include "DailyPainter.h"
#include "CatPainter.h"
#include "RewardPainter.h"
#include "TimePropPainter.h"
#include "DollPainter.h"
#include "LooksPainter.h"
#include "PrivilegePainter.h"
#include "RoomPainter.h"
#include "RoomToolPainter.h"
#include "ScenePainter.h"
#include "SuitPainter.h"
#include "Svg.h"
#include "ToolPainter.h"
#include "UiPainter.h"

namespace {

using namespace artgen;

// Side of the square thumbnail. The literal coordinates in Thumb and PhotoThumb, such as the 80,
// 76 centre and the 108 photo limit, are chosen for 160 and do not follow this constant.
constexpr double kThumb = 160;
constexpr int kCatLevels = 50;
// Category numbers as they appear in the wardrobe table. Each of the three takes its own route in
// WriteWardrobe.
enum { kBackground = 3, kBackHair = 6, kCat = 18 };

// Categories that get two further pictures, "line" and "white", beside the usual "img" and
// "thumb".
bool Tintable(int category) { return category == 2 || category == kBackHair || category == 10; }

// A square frame around the drawing, never smaller than `least`, so small items are not blown up.
Box SquareAround(const Box& b, double least) {
    // The centre of the box stays put while the square grows around it. A 100 x 40 box at 0, 0
    // with a least side of 170 becomes a 170 square at -35, -65. With least at 0 the longer side
    // alone decides.
    const double side = std::max({b.w, b.h, least});
    return {b.x + b.w / 2 - side / 2, b.y + b.h / 2 - side / 2, side, side};
}

// A picture too big for a card (a backdrop, a wall) shown whole as a small framed photo on it.
std::string PhotoThumb(const UiPainter& ui, int tone, const Drawing& picture, double w, double h) {
    Svg svg(kThumb, kThumb);
    svg.Place(ui.Card(kThumb, tone));
    // The smaller ratio makes both sides fit within 108. A 600 x 600 picture gets s = 0.18 and
    // sits at 26, 22, four units above the card's middle.
    const double s = std::min(108 / w, 108 / h);
    const double x = kThumb / 2 - w * s / 2, y = kThumb / 2 - 4 - h * s / 2;
    Drawing border;
    border.Rect(x - 6, y - 6, w * s + 12, h * s + 12, 6, Filled(Colour::Hex("ffffff"), Tint::None, 2));
    // The border goes in before the picture, which would otherwise be covered by the white fill.
    svg.Place(border);
    svg.Place(picture, Layer::Picture, FitTransform({0, 0, w, h}, x, y, w * s, h * s));
    return svg.Text();
}

// A thumbnail: the card with the drawing framed on it.
std::string Thumb(const UiPainter& ui, int tone, const Drawing& drawing, const Box& frame) {
    Svg svg(kThumb, kThumb);
    svg.Place(ui.Card(kThumb, tone));
    // An empty drawing has nothing to frame, so the card shows a crossed ring instead and the
    // frame argument is ignored.
    if (drawing.Empty()) {
        Drawing none;
        none.Circle(80, 76, 34, Stroked(Colour::Hex("c9b6d6"), 8));
        none.Line(56, 100, 104, 52, Stroked(Colour::Hex("c9b6d6"), 8));
        svg.Place(none);
        return svg.Text();
    }
    // The drawing gets a 132 square, 14 from the left and 10 from the top, so its middle is at 80,
    // 76, the same point the crossed ring uses.
    svg.Place(drawing, Layer::Picture, FitTransform(frame, 14, 10, kThumb - 28, kThumb - 28));
    return svg.Text();
}

// Draws at the drawing's own coordinates with no fitting, so every layer written with the same
// size lines up with the others.
std::string Picture(double w, double h, const Drawing& drawing, Layer layer = Layer::Picture) {
    Svg svg(w, h);
    svg.Place(drawing, layer);
    return svg.Text();
}

void WriteWardrobe(const ArtTables& tables, const UiPainter& ui, ArtWriter& out) {
    const DollPainter doll(tables);
    const CatPainter cats(tables);
    const ScenePainter scenes(tables);
    for (const auto& item : tables.wardrobe) {
        const std::string base = "SoureImage/store_dressup_thumb/" + std::to_string(item.id);
        // Cat receives the item's id here and a level in the loop at the end, so item 7 and level
        // 7 ask for the same cat.
        if (item.category == kCat) {
            const auto cat = cats.Cat(item.id);
            out.WriteSvg(base + "img", Picture(CatPainter::kSize, CatPainter::kSize, cat));
            out.WriteSvg(base + "thumb", Thumb(ui, item.id, cat, {0, 0, CatPainter::kSize, CatPainter::kSize}));
            continue;
        }
        if (item.category == kBackground) {
            const auto backdrop = scenes.Backdrop(doll.LookOf(item));
            out.WriteSvg(base + "img", Picture(ScenePainter::kWidth, ScenePainter::kHeight, backdrop));
            out.WriteSvg(base + "thumb", PhotoThumb(ui, item.id, backdrop, ScenePainter::kWidth, ScenePainter::kHeight));
            continue;
        }
        const auto drawing = doll.Item(item);
        out.WriteSvg(base + "img", Picture(DollPainter::kWidth, DollPainter::kHeight, drawing));
        const bool onHead = DollPainter::ShownOnHead(item.category);
        Drawing shown;
        // Drawing order sets depth: the mannequin goes under head items but over back hair, which
        // has to be appended first.
        if (onHead && item.category != kBackHair) shown.Append(doll.Mannequin());
        shown.Append(drawing);
        if (item.category == kBackHair) shown.Append(doll.Mannequin());
        // Head items share one frame per category, which keeps them in place on the mannequin's
        // head. Others are framed by their own bounds, at least 170 wide.
        const Box frame = onHead ? DollPainter::Frame(item.category) : SquareAround(drawing.Bounds(), 170);
        // An empty item is passed without the mannequin. Otherwise the drawing would no longer be
        // empty and Thumb would not show its crossed ring.
        out.WriteSvg(base + "thumb", Thumb(ui, item.id, drawing.Empty() ? drawing : shown, frame));
        if (!Tintable(item.category)) continue;
        out.WriteSvg(base + "line", Picture(DollPainter::kWidth, DollPainter::kHeight, drawing, Layer::Line));
        out.WriteSvg(base + "white", Picture(DollPainter::kWidth, DollPainter::kHeight, drawing, Layer::White));
    }
    // These pictures depend only on the level count, not on which cats the wardrobe table lists.
    for (int level = 1; level <= kCatLevels; ++level)
        out.WriteSvg("UI/Source/skin/" + std::to_string(level), Picture(CatPainter::kSize, CatPainter::kSize, cats.Cat(level)));
}

void WriteRoom(const ArtTables& tables, const UiPainter& ui, ArtWriter& out) {
    const RoomPainter room(tables);
    for (const auto& item : tables.room) {
        const std::string base = "SoureImage/store_room_thumb/" + std::to_string(item.id);
        const auto art = room.Item(item);
        out.WriteSvg(base + "img", Picture(art.width, art.height, art.drawing));
        // A surface is painted again at 600 x 600 for its thumbnail, so the framed photo is square
        // whatever size the full picture has.
        if (RoomPainter::IsSurface(item)) {
            out.WriteSvg(base + "thumb", PhotoThumb(ui, item.id, room.Surface(item, 600, 600), 600, 600));
            continue;
        }
        // Frames the item's whole canvas rather than its painted bounds. A 300 x 100 canvas gives
        // a 300 square starting at y = -100.
        out.WriteSvg(base + "thumb", Thumb(ui, item.id, art.drawing, SquareAround({0, 0, art.width, art.height}, 0)));
    }
}

void WriteSuits(const ArtTables& tables, ArtWriter& out) {
    const DollPainter doll(tables);
    const RoomPainter room(tables);
    // Takes both painters as well as the tables, so they are built first and outlive it.
    const SuitPainter suits(tables, doll, room);
    for (const auto& suit : tables.suits) out.WriteSvg("SoureImage/tao/" + std::to_string(suit.id) + "img", suits.Card(suit));
}

}  // namespace

int main(int argc, char** argv) {
    std::string tablesDir, paramsDir, outDir;
    // Arguments are read in pairs, and the i + 1 test keeps argv[i + 1] in range. A last flag
    // without a value is ignored, an unknown flag is skipped together with its value, and a
    // repeated flag keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--tables") tablesDir = argv[i + 1];
        else if (flag == "--params") paramsDir = argv[i + 1];
        else if (flag == "--out") outDir = argv[i + 1];
    }
    if (tablesDir.empty() || paramsDir.empty() || outDir.empty()) {
        std::cerr << "usage: artgen --tables DIR --params DIR --out DIR\n";
        // Exit code 2 means wrong usage; failure to load the tables or finish the output gives 1.
        return 2;
    }
    const auto tables = ArtTables::Load(tablesDir, paramsDir);
    if (!tables) return 1;
    ArtWriter out(outDir);
    // Keeps a reference to the tables, so they must outlive it.
    const UiPainter ui(*tables);
    WriteWardrobe(*tables, ui, out);
    WriteRoom(*tables, ui, out);
    WriteSuits(*tables, out);
    for (const auto& sprite : ui.Sprites()) out.WriteSvg(sprite.path, sprite.text);
    for (const auto& sprite : ToolPainter().Sprites()) out.WriteSvg(sprite.path, sprite.text);
    for (const auto& sprite : LooksPainter().Sprites()) out.WriteSvg(sprite.path, sprite.text);
    for (const auto& sprite : RoomToolPainter().Sprites()) out.WriteSvg(sprite.path, sprite.text);
    for (const auto& sprite : CatHousePainter().Sprites()) out.WriteSvg(sprite.path, sprite.text);
    for (const auto& sprite : DailyPainter().Sprites()) out.WriteSvg(sprite.path, sprite.text);
    for (const auto& sprite : PrivilegePainter().Sprites()) out.WriteSvg(sprite.path, sprite.text);
    for (const auto& sprite : RewardPainter().Sprites()) out.WriteSvg(sprite.path, sprite.text);
    for (const auto& sprite : TimePropPainter().Sprites()) out.WriteSvg(sprite.path, sprite.text);
    for (const auto& sprite : GuidePainter().Sprites()) out.WriteSvg(sprite.path, sprite.text);
    // Finish comes after the last WriteSvg, and the counts are printed only if it succeeds.
    if (!out.Finish()) return 1;
    std::cout << "artgen: " << out.Total() << " pictures, " << out.Written() << " redrawn\n";
    return 0;
}
