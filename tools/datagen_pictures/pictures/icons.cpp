// The interface's small pictures: cursors (hot spot at the top-left pixel), order markers that still read
// while they spin, selection corners, bar pieces and colour swatches in their exact colours, the button
// face whose half-turn is its pressed look, and the stance and sell icons.

#include <cmath>
#include <functional>
#include <string>

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/noise.h"
#include "tools/datagen_pictures/draw/relief.h"
#include "tools/datagen_pictures/draw/text.h"
#include "tools/datagen_pictures/pictures/palette.h"

namespace pictures {
namespace {

// Draws the interface icons from geometric shapes and lists them in the catalogue under BMP\ICON.
// AddIcons is the way in: its table and two owner loops pair file names with drawing functions,
// which are stored there rather than called. Flat pictures fill shapes on a Canvas, where a later
// fill covers an earlier one, so dark outlines go down before their colour. Raised icons paint
// shapes with a material and a height on a ReliefSprite and must call Lit before the image is
// taken. Keyed ends the pictures that leave background free, Opaque the solid squares.
const Rgb kInk = Bytes(20, 16, 12);

rt::Image Flat(int w, int h, Rgb c) {
    return Canvas(w, h, c, 1).Opaque();
}

// A colour with a slight light edge on top, for the stretched bar pieces.
rt::Image BarPiece(Rgb c) {
    Canvas k(8, 8, c, 1);
    // Only rows 0 and 7 differ from the body and all columns are alike, so stretching a piece
    // sideways brings out no pattern.
    for (int x = 0; x < 8; ++x) {
        // The clamp is needed because the lift can pass full brightness: a red of 200 is 0.78, and
        // 0.78 * 1.25 + 0.08 gives 1.06. The added grey also lightens channels that are zero,
        // which scaling alone would leave black.
        k.Colour(x, 0) = Clamp01(c * 1.25f + Grey(0.08f));
        k.Colour(x, 7) = c * 0.7f;
    }
    return k.Keyed();
}

// The pointer arrow, its tip at (0, 0).
Shape Arrow(float scale) {
    // The points run from the tip down the left edge, round the tail and out to the right corner;
    // closing the polygon draws the long slanted edge. The tip is at 0.5 because that is the
    // middle of the first pixel.
    std::vector<Vec2> v = {{0.5f, 0.5f}, {0.5f, 21}, {5.5f, 16.5f}, {9.5f, 25},
                           {13, 23.5f},  {9, 15},    {15.5f, 15}};
    // Scaling is about the origin, so the tip's half-pixel offset grows too: a scale of 2 would
    // move it to (1, 1).
    for (Vec2& p : v) p = p * scale;
    return Polygon(v);
}

rt::Image Pointer(Rgb fill, Rgb edge) {
    Canvas k(32, 32);
    // The grown arrow goes first; the plain one then covers its middle and leaves a rim 1.2 pixels
    // wide in the edge colour.
    k.Fill(Grown(Arrow(1), 1.2f), edge);
    k.Fill(Arrow(1),
           LinearPaint({0, 0}, {12, 22}, [fill](float t) { return Mix(fill * 1.1f, fill * 0.8f, t); }));
    return k.Keyed();
}

// The player-colour shape under the arrow: the arrow's outline grown a little.
rt::Image PlayerPointer(Rgb colour) {
    Canvas k(32, 32);
    // Grown by 2.5 where Pointer's edge is grown by 1.2, so about 1.3 pixels of player colour show
    // all round when both are drawn at the same spot.
    k.Fill(Grown(Arrow(1), 2.5f), colour);
    return k.Keyed();
}

rt::Image ButtonFace() {
    Canvas k(40, 40, Bytes(64, 64, 64), 1);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // The light and dark edges are both two pixels wide, so a half-turn, which takes (x,
            // y) to (39 - x, 39 - y), swaps them exactly. Change one width and the pressed look no
            // longer lines up.
            if (x < 2 || y < 2) k.Colour(x, y) = Bytes(120, 120, 120);
            // Tested second, so dark wins where the edges meet at the top right and bottom left.
            if (x >= 38 || y >= 38) k.Colour(x, y) = Bytes(24, 24, 24);
        }
    // These diagonal pixels soften the two corners where light meets dark. They must be set after
    // the loop, and in pairs: the half-turn takes (0, 39) to (39, 0) and (1, 38) to (38, 1).
    k.Colour(0, 39) = k.Colour(1, 38) = Bytes(64, 64, 64);
    k.Colour(39, 0) = k.Colour(38, 1) = Bytes(64, 64, 64);
    return k.Opaque();
}

// Selection corners, named by numpad pairs: 2+4 down-left, 4+8 left-up, 6+2 right-down, 8+6 up-right.
rt::Image Corner(bool right, bool bottom) {
    Canvas k(8, 8);
    // The bars stop one pixel short of the tile's outer sides and run right up to its inner ones.
    // For right and bottom, the flat bar covers x 0 to 7 and y 5 to 7, the upright one x 5 to 7
    // and y 0 to 7, and they meet in the lower right.
    float x0 = right ? 0 : 1, x1 = right ? 7 : 8, y0 = bottom ? 0 : 1, y1 = bottom ? 7 : 8;
    float hx = right ? 5 : 1, hy = bottom ? 5 : 1;
    k.Fill(Rectangle(x0, hy, x1, hy + 2), Bytes(190, 255, 170));
    k.Fill(Rectangle(hx, y0, hx + 2, y1), Bytes(190, 255, 170));
    return k.Keyed();
}

// An order marker: a ring broken into four arcs with ticks, the same from every angle.
rt::Image Marker(Rgb colour, const std::function<void(Canvas&)>& inner) {
    Canvas k(64, 64);
    for (int q = 0; q < 4; ++q) {
        // Each arc spans 66 degrees, from 12 to 78 in its quarter, which leaves gaps of 24 degrees
        // centred on 0, 90, 180 and 270. The ring therefore repeats with every quarter turn.
        float a = static_cast<float>(q) * 90.0f;
        k.Fill(Grown(Arc({32, 32}, 24, 2.5f, a + 12, a + 78), 1), kInk);
        k.Fill(Arc({32, 32}, 24, 2.5f, a + 12, a + 78), colour);
    }
    // Runs after the ring, so whatever the caller draws lies over the arcs.
    inner(k);
    return k.Keyed();
}

// Gives a shape a dark rim that keeps it readable on any ground. Where two outlined shapes touch,
// the rim of the later one cuts into the earlier, so call order decides which appears in front.
void Outlined(Canvas& k, const Shape& s, Rgb colour) {
    k.Fill(Grown(s, 1.2f), kInk);
    k.Fill(s, colour);
}

rt::Image EnemyMarker() {
    return Marker(Bytes(255, 60, 40), [](Canvas& k) {
        for (int q = 0; q < 4; ++q) {
            // The four bars lie on the axes, in line with the gaps of the ring, and run from 9 to
            // 19 pixels off the centre.
            Vec2 d = Direction(static_cast<float>(q) * 90.0f);
            Outlined(k, Capsule(Vec2{32, 32} + d * 9, Vec2{32, 32} + d * 19, 1.6f), Bytes(255, 60, 40));
        }
        Outlined(k, Circle({32, 32}, 2.2f), Bytes(255, 60, 40));
    });
}

rt::Image MoveMarker() {
    return Marker(Bytes(90, 255, 90), [](Canvas& k) {
        for (int q = 0; q < 4; ++q) {
            Vec2 d = Direction(static_cast<float>(q) * 90.0f), side = Rotate(d, 90) * 5;
            // The tip is nearer the centre than the back, so the four arrowheads point inwards.
            // For d = (1, 0) the tip is (41, 32) and the base runs from (50, 27) to (50, 37).
            Vec2 tip = Vec2{32, 32} + d * 9, back = Vec2{32, 32} + d * 18;
            Outlined(k, Polygon({tip, back + side, back - side}), Bytes(90, 255, 90));
        }
    });
}

rt::Image RallyMarker() {
    return Marker(Bytes(255, 230, 60), [](Canvas& k) {
        // Pole, pennant, foot, in that order: the pennant starts at x = 32, the pole's right side,
        // and the foot is drawn last to cover the pole's lower end.
        Outlined(k, Rectangle(29, 16, 32, 46), Bytes(200, 200, 190));
        Outlined(k, Polygon({{32, 16}, {46, 21}, {32, 27}}), Bytes(255, 230, 60));
        Outlined(k, Ellipse({30.5f, 46}, 6, 2.5f), Bytes(200, 200, 190));
    });
}

rt::Image TargetMarker() {
    Canvas k(64, 64);
    // A closed ring instead of Marker's broken one. The ticks reach from 12 to 28 pixels, across
    // the ring at 20, and their dark rims divide it into quarters.
    Outlined(k, Ring({32, 32}, 20, 1.5f), Bytes(240, 240, 240));
    for (int q = 0; q < 4; ++q) {
        Vec2 d = Direction(static_cast<float>(q) * 90.0f);
        Outlined(k, Capsule(Vec2{32, 32} + d * 12, Vec2{32, 32} + d * 28, 1.2f), Bytes(240, 240, 240));
    }
    return k.Keyed();
}

// Relief icons, lit like everything else.
rt::Image Heart() {
    ReliefSprite s(16, 16, SeedOf("Herz"));
    // The two lobes and the point are joined before painting, so the rounding follows the heart's
    // outline and not that of each part.
    Shape heart = Union(Union(Circle({5.2f, 6}, 3.6f), Circle({10.8f, 6}, 3.6f)),
                        Polygon({{1.8f, 7}, {14.2f, 7}, {8, 14.5f}}));
    s.Paint(heart, {Bytes(220, 36, 48), 0.7f}, {5, 3, Rise::Round});
    return s.Lit().Keyed();
}

rt::Image StarIcon() {
    ReliefSprite s(32, 32, SeedOf("ICON Stern"));
    std::vector<Vec2> v;
    // Ten corners 36 degrees apart alternate between radius 14 and 6. Starting at -90 puts the
    // first point straight up, at (16, 3); the centre is at y = 17 because the lower points reach
    // down only to about 28.
    for (int k = 0; k < 10; ++k)
        v.push_back(Vec2{16, 17} + Direction(static_cast<float>(k) * 36.0f - 90) * (k % 2 ? 6.0f : 14.0f));
    s.Paint(Polygon(v), {Bytes(250, 204, 60), 0.8f}, {6, 6, Rise::Flat});
    return s.Lit().Keyed();
}

rt::Image StartFlag() {
    ReliefSprite s(64, 64, SeedOf("Zie-l-"));
    s.Paint(Ellipse({22, 54}, 12, 5), {kStone, 0.2f}, {4, 3, Rise::Round});
    s.Paint(Capsule({22, 8}, {22, 54}, 2), {Bytes(210, 210, 200), 0.7f}, {12, 1.5f, Rise::Round});
    // The cloth needs a colour and a height for each point. Its height swings between 8.5 and
    // 11.5, one wave in about 25 pixels, and stays under the pole's 12.
    s.PaintSurface(
        Polygon({{24, 9}, {56, 14}, {50, 22}, {58, 31}, {24, 30}}),
        [](Vec2 p) {
            // Squares of 6 pixels, coloured by whether column plus row is odd. At (24, 12) that is
            // 4 + 2, even, so red; at (30, 12) it is 5 + 2, odd, so white.
            return (static_cast<int>(p.x / 6) + static_cast<int>(p.y / 6)) % 2 ? Bytes(240, 240, 230)
                                                                               : Bytes(210, 40, 36);
        },
        [](Vec2 p) { return 10 + 1.5f * std::sin(p.x / 4); }, 0.2f);
    return s.Lit().Keyed();
}

rt::Image Shield() {
    ReliefSprite s(32, 32, SeedOf("auto_0"));
    Shape shield = Polygon({{6, 5}, {26, 5}, {26, 15}, {16, 28}, {6, 15}});
    s.Paint(shield, {Bytes(110, 150, 210), 0.6f}, {6, 3, Rise::Round});
    // The closing true measures the height from the surface below. Without it a height of 1 would
    // lie beneath the shield's 6.
    s.Paint(Rectangle(14.5f, 7, 17.5f, 24), {Bytes(230, 230, 240), 0.6f}, {1, 1, Rise::Round, true});
    s.Paint(Rectangle(8, 11, 24, 14), {Bytes(230, 230, 240), 0.6f}, {1, 1, Rise::Round, true});
    return s.Lit().Keyed();
}

void Sword(ReliefSprite& s, Vec2 hilt, Vec2 tip) {
    // A unit vector along the blade and one across it, so all sizes below are in pixels at any
    // angle. Hilt and tip must differ, or this divides by zero.
    Vec2 d = (tip - hilt) * (1 / Length(tip - hilt)), side = Rotate(d, 90);
    // The blade is 4 pixels wide and narrows over its last 3, so it needs to be longer than that.
    s.Paint(Polygon({hilt + side * 2, tip - d * 3 + side * 2, tip, tip - d * 3 - side * 2, hilt - side * 2}),
            {Bytes(226, 228, 234), 0.9f}, {5, 1.5f, Rise::Round});
    s.Paint(Capsule(hilt + side * 5, hilt - side * 5, 1.4f), {Bytes(200, 160, 60), 0.6f},
            {6, 1, Rise::Round});
    s.Paint(Capsule(hilt, hilt - d * 6, 1.5f), {Bytes(120, 80, 50), 0.3f}, {5, 1, Rise::Round});
}

rt::Image CrossedSwords() {
    ReliefSprite s(32, 32, SeedOf("auto_1"));
    Sword(s, {10, 22}, {27, 5});
    // The first sword mirrored about x = 16: hilt 10 becomes 22 and tip 27 becomes 5.
    Sword(s, {22, 22}, {5, 5});
    return s.Lit().Keyed();
}

rt::Image SwordAndArrow() {
    ReliefSprite s(32, 32, SeedOf("auto_2"));
    Sword(s, {9, 23}, {25, 7});
    s.Paint(Polygon({{18, 24}, {28, 24}, {28, 20}, {31, 26}, {28, 31}, {28, 28}, {18, 28}}),
            {Bytes(255, 200, 60), 0.5f}, {7, 1.5f, Rise::Round});
    return s.Lit().Keyed();
}

rt::Image Spanner() {
    ReliefSprite s(32, 32, SeedOf("auto_3"));
    Material steel{Bytes(200, 204, 210), 0.8f};
    s.Paint(Capsule({9, 23}, {21, 11}, 2.6f), steel, {5, 2, Rise::Round});
    // The tilted box is centred up and to the right of the head, on the line of the handle, so the
    // jaw opens away from it.
    Shape head = Subtract(Circle({23, 9}, 6.5f),
                          Union(Box({25.5f, 6.5f}, {2.5f, 4.5f}, 45), Circle({23.5f, 8.5f}, 2.4f)));
    s.Paint(head, steel, {6, 2, Rise::Round});
    s.Paint(Subtract(Circle({7, 25}, 5), Circle({7, 25}, 2.2f)), steel, {6, 2, Rise::Round});
    return s.Lit().Keyed();
}

rt::Image Coin() {
    ReliefSprite s(32, 32, SeedOf("Verkauf"));
    s.Paint(Circle({16, 16}, 13), {Bytes(236, 184, 60), 0.9f}, {6, 3, Rise::Round});
    // A negative height on top of the coin sinks this ring into its face as a groove.
    s.Paint(Ring({16, 16}, 10.5f, 0.8f), {Bytes(200, 150, 40), 0.6f}, {-0.8f, 0.5f, Rise::Round, true});
    // The euro sign, embossed.
    Material emboss{Bytes(250, 214, 110), 0.9f};
    // Leaving out the 90 degrees on the right side makes the open C of the sign.
    s.Paint(Arc({17, 16}, 6, 1.4f, 45, 315), emboss, {1.2f, 0.8f, Rise::Round, true});
    // The bars lie 1.7 pixels above and below the centre line and start at x = 9.5, a little left
    // of the C, as the sign needs.
    for (float y : {14.3f, 17.7f})
        s.Paint(Capsule({9.5f, y}, {16.5f, y}, 0.9f), emboss, {1.2f, 0.8f, Rise::Round, true});
    return s.Lit().Keyed();
}

rt::Image Magnifier(bool plus) {
    ReliefSprite s(32, 32, SeedOf(plus ? "ZOOM_+" : "ZOOM_-"));
    s.Paint(Capsule({19, 19}, {28, 28}, 3), {Bytes(120, 80, 50), 0.3f}, {5, 2, Rise::Round});
    s.Paint(Ring({13, 13}, 9, 2), {Bytes(200, 204, 210), 0.8f}, {6, 1.5f, Rise::Round});
    s.Paint(Circle({13, 13}, 7.5f), {Bytes(120, 170, 220), 0.9f}, {3, 2, Rise::Round});
    // Both signs share this bar; the plus adds an upright one of the same size, also centred on
    // the lens at (13, 13).
    s.Paint(Rectangle(9, 12, 17, 14), {Bytes(250, 250, 250), 0.3f}, {1, 0.5f, Rise::Flat, true});
    if (plus) s.Paint(Rectangle(12, 9, 14, 17), {Bytes(250, 250, 250), 0.3f}, {1, 0.5f, Rise::Flat, true});
    return s.Lit().Keyed();
}

rt::Image Crosshair32() {
    Canvas k(32, 32);
    Outlined(k, Ring({16, 16}, 11, 1.2f), Bytes(220, 220, 220));
    return k.Keyed();
}

}  // namespace

void AddIcons(Catalogue& c) {
    const struct {
        const char* name;
        std::function<rt::Image()> draw;
    } icons[] = {
        {"50a", [] { return Flat(16, 16, Bytes(40, 20, 10)); }},
        {"50b", [] { return Flat(16, 16, Bytes(255, 160, 40)); }},
        {"Stern", StarIcon},
        {"Herz", Heart},
        {"Ziel-", TargetMarker},
        {"Feind", EnemyMarker},
        {"Ziel", MoveMarker},
        {"Sammelpunkt", RallyMarker},
        {"Maus", [] { return Pointer(Bytes(240, 240, 236), kInk); }},
        {"Maus_Menue", [] { return Pointer(Bytes(255, 176, 60), Bytes(60, 24, 8)); }},
        {"Maus_P", [] { return Flat(1, 1, Bytes(255, 255, 255)); }},
        {"Maus_F", [] { return Flat(40, 40, Bytes(255, 255, 255)); }},
        {"Maus_F2", [] { return Flat(3, 3, Bytes(255, 200, 120)); }},
        {"Maus_F3", Crosshair32},
        {"FF0000", [] { return Flat(8, 8, Bytes(255, 0, 0)); }},
        {"FFFF00", [] { return Flat(8, 8, Bytes(255, 255, 0)); }},
        {"00FF00", [] { return Flat(8, 8, Bytes(0, 255, 0)); }},
        {"000000", [] { return Flat(8, 8, Bytes(1, 1, 1)); }},  // "black" that is not the colour key
        {"0000FF", [] { return Flat(8, 8, Bytes(0, 0, 255)); }},
        {"404040", ButtonFace},
        {"00FFFF", [] { return Flat(8, 8, Bytes(0, 255, 255)); }},
        {"24", [] { return Corner(false, true); }},
        {"48", [] { return Corner(false, false); }},
        {"62", [] { return Corner(true, true); }},
        {"86", [] { return Corner(true, false); }},
        {"-", [] { return BarPiece(Bytes(200, 0, 0)); }},
        {"+", [] { return BarPiece(Bytes(0, 200, 0)); }},
        {"%", [] { return BarPiece(Bytes(255, 200, 0)); }},
        {"Spice", [] { return BarPiece(Bytes(255, 96, 0)); }},
        {"V", [] { return BarPiece(Bytes(120, 120, 120)); }},
        {"H", [] { return BarPiece(Bytes(120, 120, 120)); }},
        {"auto_0", Shield},
        {"auto_1", CrossedSwords},
        {"auto_2", SwordAndArrow},
        {"auto_3", Spanner},
        {"Verkauf", Coin},
        {"ZOOM_-", [] { return Magnifier(false); }},
        {"ZOOM_+", [] { return Magnifier(true); }},
        {"Zie-l-", StartFlag},
    };
    // The std::string is needed to join the parts, since two plain literals and pointers cannot be
    // added.
    for (const auto& i : icons)
        c.push_back({Root::Daten, std::string("BMP\\ICON\\") + i.name + ".bmp", i.draw});
    // Owner 0, the neutral grey, gets a pointer too, and 4 is the last index of kPlayerColours.
    // The owner is captured by value because the function outlives the loop variable.
    for (int owner = 0; owner <= 4; ++owner)
        c.push_back({Root::Daten, "BMP\\ICON\\Maus_Team" + std::to_string(owner) + ".bmp",
                     [owner] { return PlayerPointer(kPlayerColours[owner]); }});
    // Starts at 1, so there is no swatch for owner 0.
    for (int owner = 1; owner <= 4; ++owner)
        c.push_back({Root::Daten, "BMP\\ICON\\Team" + std::to_string(owner) + ".bmp",
                     [owner] { return Canvas(1, 1, kPlayerColours[owner], 1).Opaque(); }});
}

}  // namespace pictures
