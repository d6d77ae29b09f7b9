// Decorations scattered over the ground: a palm on sand, two cacti on the desert, bones on either. They
// stand centred on a map vertex, unrotated, and the palm and cacti cast shadows by the hour.

#include "tools/datagen_pictures/pictures/decorations.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/noise.h"
#include "tools/datagen_pictures/pictures/machine_parts.h"
#include "tools/datagen_pictures/pictures/once.h"
#include "tools/datagen_pictures/pictures/palette.h"

namespace pictures {
namespace {

// Each drawing function builds one 64 x 64 relief, in which every shape brings both colour and
// height. Draw picks the function by file name, and the shared holder below keeps the result for
// DecorationRelief. The catalogue entries go through that same call and light and key the relief
// only when their lambda runs. Within a drawing the order of the paint calls matters, because
// details such as ribs, flowers and eyes go on after the body that carries them.
const Rgb kLeaf = Bytes(78, 116, 50);
const Rgb kCactus = Bytes(84, 128, 74);
const Rgb kBone = Bytes(232, 224, 198);

ReliefSprite Palm() {
    ReliefSprite s(64, 64, SeedOf("DEKO_Baum_1"));
    Rng rng(SeedOf("palm fronds"));
    const Vec2 c{32, 32};
    // Feathered fronds droop from the crown: highest at the trunk, lower toward their tips.
    for (int k = 0; k < 8; ++k) {
        // Each frond strays up to 10 degrees from its 45 degree slot, so neighbours stay 25 to 65
        // degrees apart. Angle, length and tone come from one generator, so reordering these draws
        // changes the palm.
        float angle = static_cast<float>(k) * 45.0f + rng.Range(-10, 10);
        float length = rng.Range(23, 29);
        Rgb tone = kLeaf * rng.Range(0.85f, 1.15f);
        Vec2 dir = Direction(angle);
        // Height falls from 26 at the crown to 14 at a distance of one frond length; the leaflets
        // and the midrib share this slope.
        auto height = [c, length](Vec2 p) { return 26 - 12 * Length(p - c) / length; };
        for (float t = 4; t < length; t += 2.5f) {
            Vec2 at = c + dir * t;
            // Leaflets are longest halfway out: for a length of 25, t = 12.5 gives 6.5 + 1 = 7.5,
            // shrinking toward 1 at the tip.
            float leaflet = 6.5f * std::sin(kPi * t / length) + 1;
            for (float side : {-1.0f, 1.0f}) {
                // 135 degrees from the outward direction makes both leaflets slant back toward the
                // trunk.
                Vec2 end = at + Rotate(dir, side * 135.0f) * leaflet;
                s.PaintSurface(
                    Capsule(at, end, 0.8f), [tone](Vec2) { return tone; }, height, 0.2f);
            }
        }
        s.PaintSurface(
            Capsule(c, c + dir * length, 0.8f), [](Vec2) { return Bytes(140, 150, 84); }, height, 0.3f);
    }
    // At height 28 the trunk top stands above the fronds, which reach at most 26, and covers the
    // point where they meet.
    s.Paint(Circle(c, 4), {Bytes(110, 84, 50), 0.2f, 0.2f}, {28, 3, Rise::Round});
    for (Vec2 d : {Vec2{-2, 1}, Vec2{2, 2}, Vec2{0, -2}})
        s.Paint(Circle(c + d, 1.6f), {Bytes(150, 96, 40), 0.4f}, {1, 1, Rise::Round, true});
    return s;
}

// A cactus stem seen from above: round, ribbed, with pale spines.
void Stem(ReliefSprite& s, Vec2 c, float radius, float height) {
    s.Paint(Circle(c, radius), {kCactus, 0.25f, 0.1f}, {height, radius, Rise::Round});
    for (int k = 0; k < 8; ++k) {
        Vec2 d = Direction(static_cast<float>(k) * 45.0f);
        s.Paint(Capsule(c + d * (radius * 0.25f), c + d * (radius * 0.95f), 0.45f), {kCactus * 0.7f, 0.1f},
                {-0.6f, 0, Rise::Flat, true});
        // Turned by half the 45 degree rib spacing, each spine sits between two ribs.
        s.Paint(Circle(c + Rotate(d, 22.5f) * (radius * 0.7f), 0.5f), {Bytes(236, 230, 190), 0.3f},
                {0.4f, 0, Rise::Flat, true});
    }
}

ReliefSprite Saguaro() {
    ReliefSprite s(64, 64, SeedOf("DEKO_Kaktus_3"));
    // Two arms branch off the trunk and turn upward.
    for (auto [from, to] : {std::pair{Vec2{32, 32}, Vec2{46, 26}}, std::pair{Vec2{32, 32}, Vec2{20, 42}}}) {
        s.Paint(Capsule(from, to, 3.6f), {kCactus * 0.95f, 0.2f, 0.1f}, {16, 3.6f, Rise::Round});
        Stem(s, to, 4.2f, 22);
    }
    // The trunk comes after the arms, which start at its centre, so it covers their roots.
    Stem(s, {32, 32}, 7, 34);
    s.Paint(Circle({32, 32}, 2), {Bytes(236, 214, 110), 0.4f}, {1, 1, Rise::Round, true});
    return s;
}

ReliefSprite BarrelCacti() {
    ReliefSprite s(64, 64, SeedOf("DEKO_Kaktus_4"));
    const struct {
        Vec2 c;
        // Every stem is twice as high as its radius.
        float r, h;
    } stems[] = {{{36, 30}, 9, 18}, {{24, 38}, 6.5f, 13}, {{40, 44}, 5, 10}, {{24, 24}, 4, 8}};
    for (auto st : stems) Stem(s, st.c, st.r, st.h);
    // Only the two largest stems flower; these centres repeat their positions from the table, so
    // they must move together.
    for (Vec2 f : {Vec2{36, 30}, Vec2{24, 38}}) {
        for (int k = 0; k < 5; ++k)
            s.Paint(Circle(f + Direction(static_cast<float>(k) * 72.0f) * 1.6f, 1.3f),
                    {Bytes(236, 96, 140), 0.3f}, {1, 0.5f, Rise::Round, true});
        s.Paint(Circle(f, 1), {Bytes(250, 220, 90), 0.4f}, {1.2f, 0.5f, Rise::Round, true});
    }
    return s;
}

ReliefSprite Bones() {
    ReliefSprite s(64, 64, SeedOf("DEKO_Skelett"));
    Material bone{kBone, 0.3f, 0.06f};
    // A spine along the body, ribs curving back off it, the skull at its head, a stray leg bone.
    s.Paint(Capsule({12, 34}, {44, 30}, 1.6f), bone, {3, 1.5f, Rise::Round});
    for (int k = 0; k < 6; ++k) {
        // The rib roots follow the spine's slope, about one pixel to one side of its middle line,
        // so they stay within its 1.6 half width.
        float x = 20 + 4.2f * static_cast<float>(k), y = 33.0f - 0.12f * (x - 12);
        float reach = 10 - 0.7f * static_cast<float>(k);
        for (float side : {-1.0f, 1.0f}) {
            // Two segments make the curve: for k = 0 the rib runs from x = 20 through 18 to 15, 10
            // pixels out to the side. The reach shrinks to 6.5 at the sixth rib, next to the
            // skull.
            Vec2 bend{x - 2, y + side * reach * 0.7f}, end{x - 5, y + side * reach};
            s.Paint(Capsule({x, y}, bend, 0.9f), bone, {2.5f, 1, Rise::Round});
            s.Paint(Capsule(bend, end, 0.8f), bone, {2.2f, 1, Rise::Round});
        }
    }
    s.Paint(Ellipse({50, 29}, 7, 5, -10), bone, {5, 3, Rise::Round});
    s.Paint(Polygon({{54, 26}, {61, 25}, {61, 30}, {55, 32}}), bone, {3.5f, 1.5f, Rise::Round});
    for (Vec2 eye : {Vec2{51, 26}, Vec2{52, 32}})
        s.Paint(Circle(eye, 1.4f), {Bytes(90, 78, 60), 0.1f}, {-1.5f, 0.5f, Rise::Round, true});
    for (float side : {-1.0f, 1.0f})
        s.Paint(Capsule({46, 29 + 4 * side}, {40, 29 + 9 * side}, 1.1f), bone, {3, 1, Rise::Round});
    s.Paint(Capsule({10, 44}, {20, 48}, 1.3f), bone, {2.5f, 1, Rise::Round});
    return s;
}

// The name must be one of the keys below, since the lookup result is called directly. A new
// decoration needs an entry here and in AddDecorations.
ReliefSprite Draw(std::string_view name) {
    static const std::map<std::string, std::function<ReliefSprite()>, std::less<>> kDrawings = {
        {"DEKO_Baum_1", Palm},
        {"DEKO_Kaktus_3", Saguaro},
        {"DEKO_Kaktus_4", BarrelCacti},
        {"DEKO_Skelett", Bones}};
    return kDrawings.find(name)->second();
}

DrawnOnce<ReliefSprite> drawn(Draw);

}  // namespace

const ReliefSprite& DecorationRelief(std::string_view name) {
    return drawn.Get(name);
}

void AddDecorations(Catalogue& c) {
    // The lambda keeps only the pointer, which stays valid because the names are string literals.
    for (const char* name : {"DEKO_Baum_1", "DEKO_Kaktus_3", "DEKO_Kaktus_4", "DEKO_Skelett"})
        c.push_back({Root::Daten, std::string("BMP\\B\\") + name + ".bmp",
                     [name] { return DecorationRelief(name).Lit().Keyed(); }});
}

}  // namespace pictures
