// The top bar (768 x 32) and the sidebar (256 x 768), drawn as relief: dark warm metal with recessed wells
// where the game puts its texts, radar, stance, build and sell panels (design units, the sidebar's x
// measured from its left edge). Both are drawn whole, so no pixel may be the colour key.

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/noise.h"
#include "tools/datagen_pictures/draw/relief.h"
#include "tools/datagen_pictures/pictures/machine_parts.h"
#include "tools/datagen_pictures/pictures/palette.h"

namespace pictures {
namespace {

constexpr float kPlateHeight = 8;

// Brushed metal: fine streaks along the longer side of the panel.
Paint Brushed(bool alongX, uint32_t seed) {
    return [alongX, seed](Vec2 p) {
        float u = alongX ? p.x : p.y, v = alongX ? p.y : p.x;
        float streak = Perlin(u / 40, v / 1.5f, 0, seed);
        float mottle = Fbm(p.x / 60, p.y / 60, 0, 2, seed + 1);
        return kPanelMetal * (1 + 0.06f * streak + 0.08f * mottle);
    };
}

void Rivet(ReliefSprite& s, Vec2 c) {
    s.Paint(Circle(c, 1.8f), {Bytes(130, 122, 110), 0.7f}, {1.5f, 1.5f, Rise::Round, true});
}

// A well sunk into the plate, with a thin orange line along its upper rim.
void Well(ReliefSprite& s, float x0, float y0, float x1, float y1, Rgb floor) {
    s.Paint(Rectangle(x0 - 3, y0 - 3, x1 + 3, y1 + 3, 3), {kPanelMetal * 1.15f, 0.4f, 0.03f},
            {1.5f, 1.5f, Rise::Round, true});
    s.Paint(Rectangle(x0, y0, x1, y1, 2), {floor, 0.1f, 0.05f}, {kPlateHeight - 5, 0, Rise::Flat});
    s.Paint(Rectangle(x0 + 4, y0 - 2.5f, x1 - 4, y0 - 1.5f), {kPanelAccent, 0.5f},
            {0.3f, 0, Rise::Flat, true});
}

rt::Image TopBar() {
    ReliefSprite s(768, 32, SeedOf("Oberflaeche0"));
    s.Paint(Rectangle(-4, -4, 772, 36), Brushed(true, 5), {kPlateHeight, 0, Rise::Flat}, 0.25f);
    s.Paint(Rectangle(-4, 29, 772, 36), {kPanelMetal * 0.8f, 0.2f}, {-2, 1, Rise::Flat, true});
    // Fields behind the clock, the energy and the money.
    const Rgb floor = Bytes(34, 30, 27);
    Well(s, 2, 4, 124, 27, floor);
    Well(s, 130, 4, 274, 27, floor);
    Well(s, 288, 4, 470, 27, floor);
    // A vent grille and lamps on the rest of the bar.
    for (float x = 500; x < 700; x += 6) Seam(s, {x, 9}, {x, 23});
    for (float x : {484.0f, 716.0f, 760.0f}) Rivet(s, {x, 16});
    s.Paint(Rectangle(726, 11, 750, 21, 2), {Bytes(60, 40, 24), 0.3f}, {-1, 1, Rise::Flat, true});
    s.Glow(Rectangle(728, 13, 748, 19, 1.5f), kPanelAccent, 0.8f);
    return s.Lit().Keyed();
}

rt::Image SideBar() {
    ReliefSprite s(256, 768, SeedOf("Oberflaeche1"));
    s.Paint(Rectangle(-4, -4, 260, 772), Brushed(false, 6), {kPlateHeight, 0, Rise::Flat}, 0.25f);
    // A raised rail down each side with rivets.
    for (float x : {0.0f, 244.0f}) {
        s.Paint(Rectangle(x + 1, -4, x + 11, 772, 2), {kPanelMetal * 1.1f, 0.35f, 0.04f},
                {3, 2, Rise::Round, true});
        for (float y = 20; y < 768; y += 48) Rivet(s, {x + 6, y});
    }
    s.Paint(Rectangle(6, -4, 7, 772), {kPanelAccent * 0.8f, 0.4f}, {0.2f, 0, Rise::Flat, true});
    // The radar well: a dead scope with its rings, under the radar picture.
    Well(s, 16, 16, 240, 240, Bytes(22, 30, 24));
    for (float r : {30.0f, 60.0f, 90.0f})
        s.Paint(Ring({128, 128}, r, 0.5f), {Bytes(34, 58, 40), 0.1f}, {0.1f, 0, Rise::Flat, true});
    s.Paint(Rectangle(127.5f, 24, 128.5f, 232), {Bytes(34, 58, 40), 0.1f}, {0.1f, 0, Rise::Flat, true});
    s.Paint(Rectangle(24, 127.5f, 232, 128.5f), {Bytes(34, 58, 40), 0.1f}, {0.1f, 0, Rise::Flat, true});
    // Stance, build and sell panels.
    const Rgb floor = Bytes(38, 34, 30);
    Well(s, 16, 256, 240, 312, floor);
    Well(s, 16, 328, 240, 664, floor);
    Well(s, 16, 680, 240, 752, floor);
    // Grooves and rivets on the strips between the wells.
    for (float y : {248.0f, 320.0f, 672.0f, 760.0f}) {
        Seam(s, {20, y}, {236, y});
        for (float x : {24.0f, 232.0f}) Rivet(s, {x, y});
    }
    return s.Lit().Keyed();
}

}  // namespace

void AddPanels(Catalogue& c) {
    c.push_back({Root::Daten, "BMP\\Oberflaeche0.bmp", TopBar});
    c.push_back({Root::Daten, "BMP\\Oberflaeche1.bmp", SideBar});
}

}  // namespace pictures
