// Terrain tiles: the five ground kinds as textures that repeat every 64 pixels, and for each of the seven
// kind pairs the fourteen transition tiles by corner mask (1 top left, 2 top right, 4 bottom right,
// 8 bottom left: the first kind), four plain variants of each kind, and the editor's textures.
//
// A transition follows a field that is 1 at the corners of the first kind and 0 at the others, plus noise
// that repeats with the tile: two tiles that share an edge share its two corners and the noise along it,
// so their borders meet. Plain variants only add features away from the edges.

#include <string>
#include <vector>

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/canvas.h"
#include "tools/datagen_pictures/draw/lighting.h"
#include "tools/datagen_pictures/draw/noise.h"
#include "tools/datagen_pictures/pictures/palette.h"

namespace pictures {
namespace {

constexpr int kTile = 64;

enum class Ground { Erde, Sand, Wueste, Stein, Spice };

struct GroundPoint {
    Rgb colour;
    float height;
};

// Noise with `cells` lattice cells across the tile, so it repeats with the tile.
float TileNoise(Vec2 p, int cells, int octaves, uint32_t seed) {
    float k = static_cast<float>(cells) / kTile;
    return Fbm(p.x * k, p.y * k, cells, octaves, seed);
}
float TileCells(Vec2 p, int cells, uint32_t seed, float* second = nullptr) {
    float k = static_cast<float>(cells) / kTile;
    return Cells(p.x * k, p.y * k, cells, seed, second);
}
// Parallel ripples with a whole number of waves across the tile in x and in y.
float Ripple(Vec2 p, int wx, int wy, float warp) {
    float phase = 2 * kPi * (static_cast<float>(wx) * p.x + static_cast<float>(wy) * p.y) / kTile + warp;
    return std::sin(phase) + 0.35f * std::sin(2 * phase);
}

// A seeded speck for roughly one lattice cell in `every`: its strength 0..1 at p. The specks are spread
// irregularly, so the tile's repetition does not show as a grid.
float Speck(Vec2 p, int cells, uint32_t seed, int every, float radius) {
    float gap, d = TileCells(p, cells, seed, &gap);
    if (Hash(static_cast<uint32_t>(gap * 4096.0f), seed) % static_cast<uint32_t>(every) != 0) return 0;
    return 1 - SmoothStep(radius * 0.6f, radius, d);
}

GroundPoint Earth(Vec2 p, uint32_t salt) {
    float tone = 1 + 0.09f * TileNoise(p, 2, 3, salt + 11) + 0.04f * TileNoise(p, 8, 2, salt + 12);
    float f2, f1 = TileCells(p, 3, salt + 13, &f2);
    float crack =
        (1 - SmoothStep(0.02f, 0.07f, f2 - f1)) * SmoothStep(-0.2f, 0.3f, TileNoise(p, 2, 2, salt + 16));
    float stone = Speck(p, 5, salt + 14, 6, 0.2f);
    Rgb c = kEarth * tone * (1 - 0.12f * crack);
    c = Mix(c, Bytes(140, 112, 84), stone * 0.6f);
    return {c, 0.7f * TileNoise(p, 4, 2, salt + 15) - 0.6f * crack + 1.4f * stone};
}

GroundPoint SandDunes(Vec2 p, uint32_t salt) {
    float warp = 2 * kPi * 0.8f * TileNoise(p, 2, 2, salt + 21);
    float r = 0.8f * Ripple(p, 2, 3, warp) + 0.2f * Ripple(p, 4, -1, warp * 1.5f);
    float dune = TileNoise(p, 1, 3, salt + 22);
    float tone = 1 + 0.035f * r + 0.07f * dune + 0.02f * TileNoise(p, 16, 1, salt + 23);
    return {kSand * tone, 0.4f * r + 4.0f * dune};
}

GroundPoint DesertFlat(Vec2 p, uint32_t salt) {
    float warp = 2 * kPi * 0.6f * TileNoise(p, 2, 2, salt + 31);
    float streak = Ripple(p, 1, 4, warp);
    float patches = TileNoise(p, 2, 3, salt + 32);
    float grit = Speck(p, 6, salt + 33, 10, 0.15f);
    Rgb c = kDesert * (1 + 0.06f * patches + 0.02f * streak);
    c = Mix(c, Bytes(160, 136, 92), grit * 0.6f);
    return {c, 0.35f * streak + 1.4f * patches + 0.6f * grit};
}

GroundPoint RockFace(Vec2 p, uint32_t salt) {
    // Ridged layers: sharp crests, rounded hollows, and a few long fissures.
    float ridge = 0, amplitude = 1;
    for (int o = 0; o < 4; ++o) {
        ridge += amplitude * (1 - std::abs(TileNoise(p, 1 << o, 1, salt + 41 + static_cast<uint32_t>(o))));
        amplitude *= 0.5f;
    }
    float mass = TileNoise(p, 2, 2, salt + 45);
    float fissure = (1 - SmoothStep(0.02f, 0.07f, std::abs(TileNoise(p, 2, 2, salt + 43)))) *
                    SmoothStep(0.0f, 0.3f, TileNoise(p, 2, 1, salt + 47));
    float h = 5.0f * ridge + 3 * mass - 2.0f * fissure;
    Rgb c = kRock * (0.9f + 0.06f * h / 3) * (1 - 0.22f * fissure);
    // Bands of lighter and warmer stone.
    float band = std::sin(2 * kPi * (p.y + 6 * TileNoise(p, 2, 2, salt + 46)) / 32);
    c = Mix(c, Bytes(126, 134, 120), 0.18f * Clamp01(band));
    return {c, h};
}

GroundPoint SpiceField(Vec2 p, uint32_t salt) {
    GroundPoint sand = SandDunes(p, salt);
    float density = SmoothStep(-0.4f, 0.4f, TileNoise(p, 4, 3, salt + 51));
    Rgb powder = kSpice * (0.92f + 0.16f * TileNoise(p, 12, 1, salt + 52));
    Rgb c = Mix(sand.colour, powder, 0.45f + 0.45f * density);
    // Glittering grains in 2 x 2 blocks, so they survive the game's half-size drawing.
    uint32_t h = Hash(Hash(static_cast<uint32_t>(static_cast<int>(p.x) / 2),
                           static_cast<uint32_t>(static_cast<int>(p.y) / 2)),
                      salt);
    if ((h % 100) < static_cast<uint32_t>(2 + 4 * density)) c = Mix(c, Bytes(255, 160, 80), 0.7f);
    return {c, sand.height * 0.8f + 0.6f * density};
}

// How high each kind lies, so the shading shows where one meets the other: rock stands up as a cliff.
float Level(Ground g) {
    switch (g) {
        case Ground::Stein:
            return 9;
        case Ground::Sand:
            return 1.5f;
        case Ground::Spice:
            return 1.5f;
        case Ground::Wueste:
            return 1;
        default:
            return 0;
    }
}

// The kind's texture; another salt gives another texture of the same look.
GroundPoint Sample(Ground g, Vec2 p, uint32_t salt = 0) {
    GroundPoint s;
    switch (g) {
        case Ground::Erde:
            s = Earth(p, salt);
            break;
        case Ground::Sand:
            s = SandDunes(p, salt);
            break;
        case Ground::Wueste:
            s = DesertFlat(p, salt);
            break;
        case Ground::Stein:
            s = RockFace(p, salt);
            break;
        default:
            s = SpiceField(p, salt);
            break;
    }
    s.height += Level(g);
    return s;
}

// A plain variant: inside, the texture drawn from other noise, so neighbouring plain cells do not repeat;
// near the edges the common texture, so every variant meets every other tile. The last spice variant
// also holds a bloom.
GroundPoint Variant(Ground g, int variant, Vec2 p) {
    GroundPoint s = Sample(g, p);
    float edge = std::min(std::min(p.x, kTile - p.x), std::min(p.y, kTile - p.y));
    float window = SmoothStep(2, 10, edge);
    if (variant == 0 || window <= 0) return s;
    GroundPoint inner = Sample(g, p, static_cast<uint32_t>(variant) * 7919U);
    s = {Mix(s.colour, inner.colour, window), s.height + (inner.height - s.height) * window};
    if (g == Ground::Spice && variant == 3) {
        float d = Length(p - Vec2{30, 34}) / 9;
        s.colour = Mix(s.colour, Bytes(120, 36, 20), 0.6f * SmoothStep(0.2f, 0.0f, std::abs(d - 0.8f)));
        s.colour = Mix(s.colour, Bytes(255, 140, 60), SmoothStep(0.45f, 0.15f, d));
        s.height += 1.5f * Clamp01(1 - d * d);
    }
    return s;
}

// A finished tile from its colour and height at every point, shaded by the one light, with the shadows
// that high ground (rock) casts. Heights are read beyond the tile, where the texture repeats and the
// kind field keeps its border value, for the slopes and shadows near the edges.
template <class F>
rt::Image Shade(F point) {
    constexpr int kReach = 16;  // rock casts no longer shadows than this
    constexpr int kSpan = kTile + 2 * kReach;
    std::vector<float> h(static_cast<size_t>(kSpan) * kSpan);
    Rgb c[kTile][kTile];
    for (int y = -kReach; y < kTile + kReach; ++y)
        for (int x = -kReach; x < kTile + kReach; ++x) {
            GroundPoint s = point(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            h[static_cast<size_t>(y + kReach) * kSpan + (x + kReach)] = s.height;
            if (x >= 0 && y >= 0 && x < kTile && y < kTile) c[y][x] = s.colour;
        }
    auto at = [&h](int x, int y) { return h[static_cast<size_t>(y + kReach) * kSpan + (x + kReach)]; };
    Canvas out(kTile, kTile, {}, 1);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            Surface s = Light((at(x + 1, y) - at(x - 1, y)) * 0.5f, (at(x, y + 1) - at(x, y - 1)) * 0.5f);
            float lit = 1, h0 = at(x, y);
            for (int step = 1; step < kReach && lit > 0; ++step) {
                float t = static_cast<float>(step);
                int sx =
                    static_cast<int>(std::floor(static_cast<float>(x) + 0.5f + kLightX / kLightGround * t));
                int sy =
                    static_cast<int>(std::floor(static_cast<float>(y) + 0.5f + kLightY / kLightGround * t));
                float rise = at(sx, sy) - h0 - t * (kLightZ / kLightGround);
                if (rise > 0) lit = std::max(0.0f, lit - rise * 0.25f);
            }
            out.Colour(x, y) = Clamp01(c[y][x] * Brightness(s.diffuse, lit));
        }
    return out.Keyed();  // never (0,0,0): ground is drawn whole
}

rt::Image PlainTile(Ground g, int variant) {
    return Shade([g, variant](Vec2 p) { return Variant(g, variant, p); });
}

struct TileSet {
    const char* name;
    Ground first, second;
};
const TileSet kSets[] = {
    {"Erde-Sand", Ground::Erde, Ground::Sand},      {"Erde-Wueste", Ground::Erde, Ground::Wueste},
    {"Erde-Stein", Ground::Erde, Ground::Stein},    {"Sand-Wueste", Ground::Sand, Ground::Wueste},
    {"Sand-Stein", Ground::Sand, Ground::Stein},    {"Sand-Spice", Ground::Sand, Ground::Spice},
    {"Wueste-Stein", Ground::Wueste, Ground::Stein}};

rt::Image TransitionTile(const TileSet& set, int mask) {
    uint32_t seed = SeedOf(set.name);
    // Rock takes more of a cell than the soft kinds (a cell that touches it is blocked in play), with a
    // crisp edge and a wider slope below it.
    bool rock = set.second == Ground::Stein;
    float cut = rock ? 0.6f : 0.5f, edge = rock ? 0.04f : 0.08f, slope = rock ? 0.14f : 0.1f;
    return Shade([&set, mask, seed, cut, edge, slope](Vec2 p) {
        float u = SmoothStep(0, 1, p.x / kTile), v = SmoothStep(0, 1, p.y / kTile);
        float w = ((mask & 1) ? (1 - u) * (1 - v) : 0) + ((mask & 2) ? u * (1 - v) : 0) +
                  ((mask & 4) ? u * v : 0) + ((mask & 8) ? (1 - u) * v : 0);
        float f = w + 0.34f * TileNoise(p, 2, 4, seed);
        float t = SmoothStep(cut - edge, cut + edge, f), th = SmoothStep(cut - slope, cut + slope, f);
        GroundPoint a = Sample(set.first, p), b = Sample(set.second, p);
        return GroundPoint{Mix(b.colour, a.colour, t), b.height + (a.height - b.height) * th};
    });
}

std::string TileName(const char* set, int n) {
    return std::string("BMP\\B\\") + set + "-" + (n < 10 ? "0" : "") + std::to_string(n) + ".bmp";
}

}  // namespace

void AddTerrain(Catalogue& c) {
    for (const TileSet& set : kSets) {
        for (int m = 1; m <= 14; ++m)
            c.push_back({Root::Daten, TileName(set.name, m), [&set, m] { return TransitionTile(set, m); }});
        for (int v = 0; v < 4; ++v) {
            c.push_back(
                {Root::Daten, TileName(set.name, 21 + v), [&set, v] { return PlainTile(set.first, v); }});
            c.push_back(
                {Root::Daten, TileName(set.name, 31 + v), [&set, v] { return PlainTile(set.second, v); }});
        }
    }
    const struct {
        const char* name;
        Ground ground;
    } editor[] = {{"TEX_Erde", Ground::Erde},
                  {"TEX_Sand", Ground::Sand},
                  {"TEX_Wueste", Ground::Wueste},
                  {"TEX_Stein", Ground::Stein},
                  {"TEX_Spice", Ground::Spice}};
    for (auto e : editor)
        c.push_back(
            {Root::Daten, std::string("BMP\\B\\") + e.name + ".bmp", [e] { return PlainTile(e.ground, 0); }});
}

}  // namespace pictures
