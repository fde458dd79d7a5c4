/*
 * Paints the interface's pictures: buttons, logo, panels, bars, coins, splash frames and round
 * icons. Helpers add shapes to a Drawing they are given, or build and return one; Sprites calls
 * them, wraps each result with PictureOf at the size its coordinates were laid out for, and
 * returns the named list. A canvas size therefore has to change together with the numbers of the
 * matching drawing. Raised looks come from a darker copy painted first and slightly lower. Card
 * and Tone take their colours from the tables instead of the fixed palette.
 */
#include "UiPainter.h"

#include <cmath>

#include "ArtPalette.h"
#include "Svg.h"

namespace artgen {
namespace {

// A pill button with a raised look.
void Pill(Drawing& d, double w, double h, const Colour& top, const Colour& bottom) {
    // For a height of 140 the radius is 66, just over half the 126 high face; SVG limits a corner
    // radius to half the side, so the ends come out fully round.
    const double r = h / 2 - 4;
    d.Rect(4, 10, w - 8, h - 12, r, Flat(bottom.Darker(0.25)));
    d.Rect(4, 4, w - 8, h - 14, r, Style{d.LinearGradient({{0, top}, {1, bottom}}, 0, 0, 0, 1), bottom.Outline().Css(), 4});
    d.Rect(h * 0.35, 12, w - h * 0.7, (h - 14) * 0.28, (h - 14) * 0.14, Flat(kWhite, Tint::None, 0.45));
}

void CoinShape(Drawing& d, double s, bool paw) {
    // The coin scales with s, but this drop of 3 is fixed. At s = 96 the shade ends at 93.2, still
    // inside the canvas.
    d.Circle(s / 2, s / 2 + 3, s * 0.44, Flat(Colour::Hex("d9a23f")));
    d.Circle(s / 2, s / 2, s * 0.44, Style{d.LinearGradient({{0, Colour::Hex("ffe58f")}, {1, Colour::Hex("f5bf4f")}}, 0, 0, 0, 1), Colour::Hex("c98f2e").Css(), s * 0.04});
    d.Circle(s / 2, s / 2, s * 0.32, Stroked(Colour::Hex("e0a640"), s * 0.035));
    if (paw) {
        const auto st = Flat(Colour::Hex("e0a640"));
        d.Ellipse(s / 2, s * 0.58, s * 0.12, s * 0.1, st);
        // The outer toes sit lower because y grows with the size of k: at s = 96 they are at 44.6,
        // the inner two at 41.8.
        for (double k : {-1.5, -0.5, 0.5, 1.5}) d.Circle(s / 2 + k * s * 0.075, s * 0.42 + std::abs(k) * s * 0.03, s * 0.045, st);
    } else {
        d.Polygon(Star(s / 2, s / 2, s * 0.2, s * 0.09), Flat(Colour::Hex("e0a640")));
    }
    d.Path("M" + Num(s * 0.26) + " " + Num(s * 0.36) + "Q" + Num(s * 0.34) + " " + Num(s * 0.2) + " " + Num(s * 0.5) + " " + Num(s * 0.18), Stroked(kWhite, s * 0.05, Tint::None, 0.6));
}

void Gem(Drawing& d, double s) {
    const auto edge = Colour::Hex("6fa8dc").Css();
    d.Polygon({{s * 0.28, s * 0.2}, {s * 0.72, s * 0.2}, {s * 0.92, s * 0.4}, {s * 0.5, s * 0.88}, {s * 0.08, s * 0.4}},
              Style{d.LinearGradient({{0, Colour::Hex("d7f1ff")}, {1, Colour::Hex("8ccaf5")}}, 0, 0, 0, 1), edge, s * 0.035});
    d.Polygon({{s * 0.08, s * 0.4}, {s * 0.92, s * 0.4}, {s * 0.5, s * 0.88}}, Flat(Colour::Hex("a9d9fa"), Tint::None, 0.7));
    d.Polygon({{s * 0.28, s * 0.2}, {s * 0.4, s * 0.4}, {s * 0.5, s * 0.2}}, Flat(kWhite, Tint::None, 0.7));
    d.Line(s * 0.4, s * 0.4, s * 0.5, s * 0.86, Stroked(Colour::Hex("7fbde8"), s * 0.02));
    d.Line(s * 0.6, s * 0.4, s * 0.5, s * 0.86, Stroked(Colour::Hex("7fbde8"), s * 0.02));
}

// Small white pictograms on the start view's buttons.
void Icon(Drawing& d, const std::string& icon, double cx, double cy, double s) {
    // Positions are fractions of s around the centre, so one drawing serves 70 on a button and 150
    // on the logo. An unknown name is no error: it falls to the last branch, a small house with
    // cat ears.
    const auto st = Style{kWhite.Css(), kInk.Mix(kWhite, 0.5).Css(), s * 0.05};
    if (icon == "dress") {
        auto at = [&](double x, double y) { return Pt{cx + x * s, cy + y * s}; };
        // Straps go first so the dress lies over them where they meet.
        d.Line(cx - s * 0.14, cy - s * 0.36, cx - s * 0.12, cy - s * 0.52, Stroked(kWhite, s * 0.05));
        d.Line(cx + s * 0.14, cy - s * 0.36, cx + s * 0.12, cy - s * 0.52, Stroked(kWhite, s * 0.05));
        d.Shape({at(-0.2, -0.38), at(0, -0.3), at(0.2, -0.38), at(0.12, -0.06), at(0.3, 0.22), at(0.44, 0.44),
                 at(0, 0.48), at(-0.44, 0.44), at(-0.3, 0.22), at(-0.12, -0.06)},
                st);
        d.Line(cx - s * 0.13, cy - s * 0.06, cx + s * 0.13, cy - s * 0.06, Stroked(kPink, s * 0.06));
        d.Path(HeartPath(cx, cy + s * 0.2, s * 0.08), Flat(kPink));
    } else if (icon == "sofa") {
        // The seat overlaps the back by 0.15 s, hiding its lower edge; the legs start 0.01 s
        // inside the seat, so no gap shows.
        d.Rect(cx - s * 0.36, cy - s * 0.3, s * 0.72, s * 0.4, s * 0.1, st);
        d.Rect(cx - s * 0.48, cy - s * 0.05, s * 0.96, s * 0.34, s * 0.12, st);
        d.Rect(cx - s * 0.4, cy + s * 0.28, s * 0.1, s * 0.14, 2, Flat(kWhite));
        d.Rect(cx + s * 0.3, cy + s * 0.28, s * 0.1, s * 0.14, 2, Flat(kWhite));
    } else if (icon == "bag") {
        // The control point is at -0.6 s, but a quadratic curve rises only halfway to it, so the
        // handle tops out at -0.35 s. The bag covers its ends.
        d.Path("M" + Num(cx - s * 0.2) + " " + Num(cy - s * 0.1) + "Q" + Num(cx) + " " + Num(cy - s * 0.6) + " " + Num(cx + s * 0.2) + " " + Num(cy - s * 0.1), Stroked(kWhite, s * 0.08));
        d.Rect(cx - s * 0.4, cy - s * 0.15, s * 0.8, s * 0.6, s * 0.12, st);
        d.Path(HeartPath(cx, cy + s * 0.15, s * 0.12), Flat(kPink));
    } else {
        d.Polygon({{cx - s * 0.42, cy - s * 0.02}, {cx - s * 0.3, cy - s * 0.5}, {cx - s * 0.12, cy - s * 0.22}, {cx + s * 0.12, cy - s * 0.22}, {cx + s * 0.3, cy - s * 0.5}, {cx + s * 0.42, cy - s * 0.02}}, st);
        d.Rect(cx - s * 0.42, cy - s * 0.1, s * 0.84, s * 0.55, s * 0.14, st);
        d.Rect(cx - s * 0.1, cy + s * 0.14, s * 0.2, s * 0.31, s * 0.08, Flat(kPink));
        d.Circle(cx - s * 0.22, cy + s * 0.05, s * 0.05, Flat(kInk));
        d.Circle(cx + s * 0.22, cy + s * 0.05, s * 0.05, Flat(kInk));
    }
}

Drawing StartButton(const std::string& icon, const Colour& top, const Colour& bottom) {
    Drawing d;
    Pill(d, 420, 140, top, bottom);
    d.Circle(84, 66, 48, Flat(kWhite, Tint::None, 0.3));
    Icon(d, icon, 84, 66, 70);
    return d;
}

Drawing Logo(const Colour& main, const Colour& accent) {
    Drawing d;
    // Both sides mirror about x = 300: a point at 120 has its twin at 480. Side shapes and ears
    // precede the heart so that it lies over their inner parts.
    d.Path("M120 250Q40 200 70 140L150 190Z", Filled(accent));
    d.Path("M480 250Q560 200 530 140L450 190Z", Filled(accent));
    d.Polygon({{216, 88}, {236, 20}, {276, 70}}, Filled(main));
    d.Polygon({{384, 88}, {364, 20}, {324, 70}}, Filled(main));
    d.Path(HeartPath(300, 200, 170), Style{d.LinearGradient({{0, main.Lighter(0.3)}, {1, main}}, 0, 0, 0, 1), main.Outline().Css(), 8});
    d.Path(HeartPath(300, 206, 130), Stroked(kWhite, 6, Tint::None, 0.7));
    Icon(d, "dress", 300, 200, 150);
    for (auto [x, y, r] : {std::tuple{110.0, 70.0, 22.0}, {500, 80, 18}, {540, 300, 14}, {70, 320, 12}})
        d.Polygon(Star(x, y, r, r * 0.42, 4), Flat(kGold));
    return d;
}

Drawing CatHouseButton(const Colour& main) {
    Drawing d;
    d.Circle(130, 136, 118, Flat(main.Darker(0.25)));
    d.Circle(130, 128, 118, Style{d.LinearGradient({{0, main.Lighter(0.35)}, {1, main}}, 0, 0, 0, 1), main.Outline().Css(), 5});
    // The roof precedes the wall, whose top at 124 hides the roof's base line at 130 except at the
    // eaves.
    d.Polygon({{60, 130}, {130, 60}, {200, 130}}, Filled(Colour::Hex("f48fb1")));
    d.Rect(76, 124, 108, 84, 14, Filled(Colour::Hex("fff3dc")));
    // Ears share the head's flat colour and have no outline, so they merge with the ellipse
    // painted over their bases.
    d.Polygon({{96, 162}, {100, 138}, {114, 152}}, Flat(Colour::Hex("f6c48e")));
    d.Polygon({{164, 162}, {160, 138}, {146, 152}}, Flat(Colour::Hex("f6c48e")));
    d.Ellipse(130, 176, 36, 28, Flat(Colour::Hex("f6c48e")));
    d.Circle(118, 172, 4, Flat(kInk));
    d.Circle(142, 172, 4, Flat(kInk));
    d.Path("M124 184Q130 190 136 184", Stroked(kInk, 2.5));
    return d;
}

Drawing Ribbon(const Colour& main) {
    Drawing d;
    d.Polygon({{0, 60}, {60, 40}, {60, 130}, {0, 150}, {30, 105}}, Filled(main.Darker(0.15)));
    d.Polygon({{600, 60}, {540, 40}, {540, 130}, {600, 150}, {570, 105}}, Filled(main.Darker(0.15)));
    // The band starts at 40 and overlaps each tail by 20. Its edges peak at y 10 and 100 in the
    // middle, so it stays 90 high along its length.
    d.Path("M40 30Q300 -10 560 30L560 120Q300 80 40 120Z", Style{d.LinearGradient({{0, main.Lighter(0.3)}, {1, main}}, 0, 0, 0, 1), main.Outline().Css(), 5});
    for (double x : {100.0, 500.0}) d.Polygon(Star(x, 72, 16, 7), Flat(kGold));
    return d;
}

Drawing Splash(int frame) {
    Drawing d;
    // Frames 0 to 7 map to 0 to 1, which the sines below turn into half a wave. Frame 0 has the
    // heart at y 256 with size 110, frame 3 at about 217 with size 139, and frame 7 is back at the
    // start, so the heart can loop without a jump.
    const double t = frame / 7.0;
    d.Rect(0, 0, 512, 512, 0, Style{d.LinearGradient({{0, Colour::Hex("fde4ef")}, {1, Colour::Hex("e7ddfb")}}, 0, 0, 0, 1)});
    const double bounce = 256 - 40 * std::sin(t * 3.14159);
    const double size = 110 + 30 * std::sin(t * 3.14159);
    d.Ellipse(256, 420, 90 - 20 * std::sin(t * 3.14159), 16, Flat(Colour::Hex("d8c8ee")));
    d.Path(HeartPath(256, bounce, size), Style{d.LinearGradient({{0, Colour::Hex("fbb8d0")}, {1, kDeepPink}}, 0, 0, 0, 1), kDeepPink.Outline().Css(), 6});
    d.Polygon({{190, bounce - size * 0.55}, {200, bounce - size * 1.05}, {236, bounce - size * 0.75}}, Filled(kPink));
    d.Polygon({{322, bounce - size * 0.55}, {312, bounce - size * 1.05}, {276, bounce - size * 0.75}}, Filled(kPink));
    d.Circle(226, bounce - 10, 9, Flat(kInk));
    d.Circle(286, bounce - 10, 9, Flat(kInk));
    d.Path("M244 " + Num(bounce + 14) + "Q256 " + Num(bounce + 26) + " 268 " + Num(bounce + 14), Stroked(kInk, 4));
    // Frame n shows n stars, 0.9 radians apart. The seventh stands at 5.4, short of the full 6.28,
    // so none lands on the first.
    for (int i = 0; i < frame; ++i) {
        const double a = i * 0.9;
        d.Polygon(Star(256 + 190 * std::cos(a), 256 + 190 * std::sin(a), 18, 7, 4), Flat(kGold));
    }
    return d;
}

}  // namespace

UiPainter::UiPainter(const ArtTables& tables) : tables_(tables) {}

Colour UiPainter::Tone(int tone) const {
    // Without colours the modulo below would divide by zero.
    if (tables_.cards.empty()) return Colour::Hex("ffe4ee");
    // Cycles through the colours and accepts negative tones: with five colours, -7 becomes 7 and
    // picks index 2.
    return tables_.ColourNamed(tables_.cards[static_cast<std::size_t>(std::abs(tone)) % tables_.cards.size()]);
}

Drawing UiPainter::Card(double size, int tone) const {
    Drawing d;
    const auto c = Tone(tone);
    d.Rect(size * 0.04, size * 0.06, size * 0.92, size * 0.92, size * 0.16, Flat(c.Darker(0.12), Tint::None, 0.5));
    d.Rect(size * 0.04, size * 0.03, size * 0.92, size * 0.92, size * 0.16,
           Style{d.LinearGradient({{0, c.Lighter(0.55)}, {1, c}}, 0, 0, 0, 1), c.Darker(0.1).Css(), size * 0.015});
    d.Ellipse(size * 0.5, size * 0.78, size * 0.34, size * 0.07, Flat(c.Darker(0.08), Tint::None, 0.6));
    return d;
}

std::vector<NamedSvg> UiPainter::Sprites() const {
    std::vector<NamedSvg> out;
    // Both languages get the same six names under their own folder. The room and shop buttons are
    // painted alike in both; the other four take main or accent.
    for (const auto& [lang, main, accent] : {std::tuple{"Cn", kDeepPink, kLilac}, {"En", Colour::Hex("f28bb0"), kMint}}) {
        const std::string base = std::string("MultiLeaguageUI/") + lang + "/";
        out.push_back({base + "logo", PictureOf(600, 400, Logo(main, accent))});
        out.push_back({base + "猫屋", PictureOf(260, 260, CatHouseButton(accent))});
        out.push_back({base + "start按钮 拷贝 4", PictureOf(420, 140, StartButton("dress", main.Lighter(0.3), main))});
        out.push_back({base + "room按钮 拷贝", PictureOf(420, 140, StartButton("sofa", kMint.Lighter(0.2), kMint.Darker(0.1)))});
        out.push_back({base + "shop按钮 拷贝 3", PictureOf(420, 140, StartButton("bag", kLilac.Lighter(0.2), kLilac.Darker(0.1)))});
        out.push_back({base + "恭喜获得 拷贝", PictureOf(600, 160, Ribbon(main))});
    }

    Drawing panel;
    panel.Rect(6, 12, 588, 382, 44, Flat(Colour::Hex("e6cfe0")));
    panel.Rect(6, 6, 588, 382, 44, Style{panel.LinearGradient({{0, Colour::Hex("fffaf4")}, {1, Colour::Hex("fff0f5")}}, 0, 0, 0, 1), kPink.Css(), 6});
    panel.Rect(24, 24, 552, 346, 32, Stroked(kPink.Lighter(0.4), 3));
    out.push_back({"UI/Static/panel", PictureOf(600, 400, panel)});

    Drawing button;
    Pill(button, 360, 120, kPink.Lighter(0.3), kDeepPink);
    out.push_back({"UI/Static/button", PictureOf(360, 120, button)});

    Drawing barBg;
    barBg.Rect(2, 2, 596, 36, 18, Style{Colour::Hex("eee6f4").Css(), Colour::Hex("cdbfe0").Css(), 3});
    out.push_back({"UI/Static/loading_bar_bg", PictureOf(600, 40, barBg)});
    Drawing bar;
    // Same rectangle as the background, so the two line up when laid over each other. The gradient
    // runs left to right here, not top to bottom.
    bar.Rect(2, 2, 596, 36, 18, Style{bar.LinearGradient({{0, kPink}, {1, kLilac}}, 0, 0, 1, 0), kDeepPink.Outline().Css(), 2});
    bar.Rect(16, 8, 568, 8, 4, Flat(kWhite, Tint::None, 0.55));
    out.push_back({"UI/Static/loading_bar", PictureOf(600, 40, bar)});

    for (const bool on : {true, false}) {
        Drawing toggle;
        const auto track = on ? kMint : Colour::Hex("d9d4e0");
        toggle.Rect(2, 2, 116, 60, 30, Filled(track, Tint::None, 3));
        // The knob centres mirror about the middle at 60, which leaves 6 between knob and track
        // end on either side.
        toggle.Circle(on ? 88 : 32, 32, 24, Filled(kWhite, Tint::None, 3));
        out.push_back({on ? "UI/Static/toggle_on" : "UI/Static/toggle_off", PictureOf(120, 64, toggle)});
    }
    // The count of 8 goes with the division by 7 in Splash; change both together to end on the
    // resting pose.
    for (int n = 0; n < 8; ++n) out.push_back({"UI/Static/splash_" + std::to_string(n), PictureOf(512, 512, Splash(n))});

    Drawing back;
    back.Circle(48, 50, 44, Flat(kDeepPink.Darker(0.2)));
    back.Circle(48, 46, 44, Filled(kPink, Tint::None, 4));
    back.Path("M56 26L34 46L56 66", Stroked(kWhite, 10));
    out.push_back({"UI/Static/back", PictureOf(96, 96, back)});

    Drawing coin, catCoin, diamond;
    CoinShape(coin, 96, false);
    CoinShape(catCoin, 96, true);
    Gem(diamond, 96);
    out.push_back({"UI/Static/coin", PictureOf(96, 96, coin)});
    out.push_back({"UI/Static/2021", PictureOf(96, 96, catCoin)});
    out.push_back({"UI/Static/diamond", PictureOf(96, 96, diamond)});
    // Coin and diamond go out under a second name each, with the same picture.
    out.push_back({"StaticImage/Gold", PictureOf(96, 96, coin)});
    out.push_back({"StaticImage/Diamond", PictureOf(96, 96, diamond)});

    // The sign-in: its round calendar button, the claimed tick and the frame around today's card.
    Drawing calendar;
    calendar.Circle(48, 50, 44, Flat(kDeepPink.Darker(0.2)));
    calendar.Circle(48, 46, 44, Filled(kPink, Tint::None, 3));
    calendar.Rect(24, 26, 48, 42, 7, Style{kWhite.Css(), kDeepPink.Css(), 3});
    calendar.Rect(24, 26, 48, 12, 6, Flat(kDeepPink));
    for (double x : {36.0, 60.0}) calendar.Line(x, 20, x, 31, Stroked(kWhite, 5));
    calendar.Path(HeartPath(48, 54, 9), Flat(kDeepPink));
    out.push_back({"UI/Static/signin", PictureOf(96, 96, calendar)});
    Drawing tick;
    tick.Circle(48, 51, 42, Flat(Colour::Hex("5fae8f")));
    tick.Circle(48, 48, 42, Filled(Colour::Hex("7fcfae"), Tint::None, 3));
    tick.Path("M28 49L42 63L69 34", Stroked(kWhite, 10));
    out.push_back({"UI/Static/check", PictureOf(96, 96, tick)});
    Drawing frame;
    frame.Rect(5, 5, 190, 190, 30, Stroked(kGold, 9));
    // Strokes are centred on their rectangles: the gold one covers 0.5 to 9.5 from the edge and
    // this white one 9.5 to 12.5, so they meet without a gap.
    frame.Rect(11, 11, 178, 178, 25, Stroked(kWhite, 3, Tint::None, 0.8));
    out.push_back({"UI/Static/today_frame", PictureOf(200, 200, frame)});

    // The rating stars: an empty socket and the gold mark laid over it.
    Drawing socket, mark;
    // The socket's centre at 68 lies midway between the mark's shade at 70 and its face at 66,
    // with equal radii, so the mark fits over it.
    socket.Polygon(Star(64, 68, 58, 25), Filled(Colour::Hex("efe4ee"), Tint::None, 4));
    mark.Polygon(Star(64, 70, 58, 25), Flat(Colour::Hex("e0a640")));
    mark.Polygon(Star(64, 66, 58, 25), Style{mark.LinearGradient({{0, Colour::Hex("ffe58f")}, {1, kGold}}, 0, 0, 0, 1), Colour::Hex("d9a23f").Css(), 4});
    out.push_back({"UI/Static/star_socket", PictureOf(128, 128, socket)});
    out.push_back({"UI/Static/star", PictureOf(128, 128, mark)});

    // The contact channels' round icons.
    const auto icon = [](const Colour& c) {
        Drawing d;
        d.Circle(48, 50, 44, Flat(c.Darker(0.2)));
        d.Circle(48, 46, 44, Filled(c, Tint::None, 3));
        return d;
    };
    const auto line = Stroked(kWhite, 6);
    Drawing mail = icon(kPink);
    mail.Rect(22, 28, 52, 36, 6, Style{kWhite.Css(), kDeepPink.Css(), 3});
    mail.Path("M24 32L48 50L72 32", Stroked(kDeepPink, 4));
    out.push_back({"Sprite/contact_mail", PictureOf(96, 96, mail)});
    Drawing web = icon(kMint);
    web.Circle(48, 46, 26, line);
    web.Ellipse(48, 46, 11, 26, line);
    web.Line(22, 46, 74, 46, line);
    out.push_back({"Sprite/contact_web", PictureOf(96, 96, web)});
    Drawing chat = icon(kLilac);
    chat.Rect(20, 24, 56, 36, 14, Flat(kWhite));
    // The tail starts inside the bubble, which ends at 60, and both are plain white, so no seam
    // shows.
    chat.Polygon({{32, 56}, {30, 72}, {46, 58}}, Flat(kWhite));
    for (double x : {36.0, 48.0, 60.0}) chat.Circle(x, 42, 4, Flat(kLilac.Darker(0.2)));
    out.push_back({"Sprite/contact_chat", PictureOf(96, 96, chat)});
    return out;
}

}  // namespace artgen
