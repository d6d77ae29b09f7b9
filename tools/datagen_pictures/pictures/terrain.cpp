// Terrain tiles: the five ground kinds as textures that repeat every 64 pixels, and for each of the seven
// kind pairs the fourteen transition tiles by corner mask (1 top left, 2 top right, 4 bottom right,
// 8 bottom left: the first kind), four plain variants of each kind, and the editor's textures.
//
// A transition follows a field that is 1 at the corners of the first kind and 0 at the others, plus noise
// that repeats with the tile: two tiles that share an edge share its two corners and the noise along it,
// so their borders meet. Plain variants only add features away from the edges.

#include <string>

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

GroundPoint Earth(Vec2 p) {
    float tone = 1 + 0.10f * TileNoise(p, 2, 3, 11) + 0.05f * TileNoise(p, 8, 2, 12);
    float f2, f1 = TileCells(p, 5, 13, &f2);
    float crack = 1 - SmoothStep(0.05f, 0.13f, f2 - f1);
    float pebbleGap, pebble = TileCells(p, 9, 14, &pebbleGap);
    bool hasPebble = (Hash(static_cast<uint32_t>(pebbleGap * 1000)) & 3) == 0;
    float stone = hasPebble ? 1 - SmoothStep(0.10f, 0.18f, pebble) : 0;
    Rgb c = kEarth * tone * (1 - 0.16f * crack);
    c = Mix(c, Bytes(150, 124, 96), stone * 0.8f);
    return {c, 0.6f * TileNoise(p, 4, 2, 15) - 0.8f * crack + 1.2f * stone};
}

GroundPoint SandDunes(Vec2 p) {
    float warp = 2 * kPi * 0.55f * TileNoise(p, 2, 2, 21);
    float r = Ripple(p, 3, 5, warp);
    float dune = TileNoise(p, 2, 2, 22);
    float tone = 1 + 0.07f * r + 0.06f * dune + 0.03f * TileNoise(p, 16, 1, 23);
    return {kSand * tone, 1.1f * r + 3.0f * dune};
}

GroundPoint DesertFlat(Vec2 p) {
    float warp = 2 * kPi * 0.4f * TileNoise(p, 2, 2, 31);
    float streak = Ripple(p, 1, 6, warp);
    float patches = TileNoise(p, 3, 3, 32);
    float gap, d = TileCells(p, 10, 33, &gap);
    float grit = ((Hash(static_cast<uint32_t>(gap * 1000)) % 10) < 3) ? 1 - SmoothStep(0.08f, 0.14f, d) : 0;
    Rgb c = kDesert * (1 + 0.07f * patches + 0.025f * streak);
    c = Mix(c, Bytes(150, 126, 84), grit * 0.7f);
    return {c, 0.5f * streak + 1.2f * patches + 0.6f * grit};
}

GroundPoint RockFace(Vec2 p) {
    float lumps = TileNoise(p, 3, 4, 41);
    float ridges = 1 - std::abs(TileNoise(p, 5, 3, 42));
    float f2, f1 = TileCells(p, 4, 43, &f2);
    float boulder = Clamp01(1 - f1 / 0.75f);
    float crack = 1 - SmoothStep(0.03f, 0.10f, f2 - f1);
    float h = 5 * lumps + 3 * ridges + 4 * boulder - 3 * crack;
    Rgb c = kRock * (0.86f + 0.05f * h / 3) * (1 - 0.3f * crack);
    c = Mix(c, Bytes(110, 136, 128), 0.25f * Clamp01(TileNoise(p, 6, 2, 44) + 0.3f));
    return {c, h};
}

GroundPoint SpiceField(Vec2 p) {
    GroundPoint sand = SandDunes(p);
    float density = SmoothStep(-0.35f, 0.35f, TileNoise(p, 4, 3, 51));
    Rgb c = Mix(sand.colour, kSpice * (0.9f + 0.2f * TileNoise(p, 12, 1, 52)), 0.55f + 0.4f * density);
    // Glittering grains in 2 x 2 blocks, so they survive the game's half-size drawing.
    uint32_t h = Hash(static_cast<uint32_t>(static_cast<int>(p.x) / 2),
                      static_cast<uint32_t>(static_cast<int>(p.y) / 2));
    if ((h % 100) < 7) c = Mix(c, Bytes(255, 156, 72), 0.8f);
    return {c, sand.height * 0.7f + 0.8f * density};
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

GroundPoint Sample(Ground g, Vec2 p) {
    GroundPoint s;
    switch (g) {
        case Ground::Erde:
            s = Earth(p);
            break;
        case Ground::Sand:
            s = SandDunes(p);
            break;
        case Ground::Wueste:
            s = DesertFlat(p);
            break;
        case Ground::Stein:
            s = RockFace(p);
            break;
        default:
            s = SpiceField(p);
            break;
    }
    s.height += Level(g);
    return s;
}

// Features of a plain variant: stones, stains and hollows, kept clear of the tile's edges.
GroundPoint WithFeatures(Ground g, int variant, Vec2 p, GroundPoint s) {
    float edge = std::min(std::min(p.x, kTile - p.x), std::min(p.y, kTile - p.y));
    float window = SmoothStep(3, 9, edge);
    if (window <= 0 || variant == 0) return s;
    Rng rng(Hash(static_cast<uint32_t>(g) * 17 + 3, static_cast<uint32_t>(variant)));
    int count = rng.Int(2, 4);
    for (int i = 0; i < count; ++i) {
        Vec2 c{rng.Range(16, 48), rng.Range(16, 48)};
        float r = rng.Range(3, g == Ground::Stein ? 9.0f : 6.0f);
        float d = Length(p - c) / r;
        if (d >= 1.4f) continue;
        float dome = Clamp01(1 - d * d);
        switch (g) {
            case Ground::Erde:
            case Ground::Wueste:  // a stone with a darker stain around it
                s.colour = Mix(s.colour, s.colour * 0.86f, window * Clamp01(1.4f - d));
                s.colour = Mix(s.colour, Bytes(140, 124, 104), window * SmoothStep(0.75f, 0.55f, d));
                s.height += window * 2.2f * dome;
                break;
            case Ground::Stein:  // a boulder
                s.height += window * 5 * dome;
                s.colour = s.colour * (1 + window * 0.08f * dome);
                break;
            case Ground::Sand:  // a wind hollow
                s.height -= window * 1.6f * dome;
                s.colour = s.colour * (1 - window * 0.07f * dome);
                break;
            case Ground::Spice:  // a bloom: a dark ring round a bright core
                s.colour = Mix(s.colour, Bytes(120, 36, 20),
                               window * 0.6f * SmoothStep(0.2f, 0.0f, std::abs(d - 0.8f)));
                s.colour = Mix(s.colour, Bytes(255, 140, 60), window * SmoothStep(0.45f, 0.15f, d));
                s.height += window * (1.5f * dome);
                break;
        }
    }
    return s;
}

// A finished tile from its colour and height at every point, shaded by the one light. Heights are read
// one pixel beyond the tile for the slopes at its border.
template <class F>
rt::Image Shade(F point) {
    float h[kTile + 2][kTile + 2];
    Rgb c[kTile][kTile];
    for (int y = -1; y <= kTile; ++y)
        for (int x = -1; x <= kTile; ++x) {
            GroundPoint s = point(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            h[y + 1][x + 1] = s.height;
            if (x >= 0 && y >= 0 && x < kTile && y < kTile) c[y][x] = s.colour;
        }
    Canvas out(kTile, kTile, {}, 1);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            Surface s = Light((h[y + 1][x + 2] - h[y + 1][x]) * 0.5f, (h[y + 2][x + 1] - h[y][x + 1]) * 0.5f);
            out.Colour(x, y) = Clamp01(c[y][x] * Brightness(s.diffuse));
        }
    return out.Keyed();  // never (0,0,0): ground is drawn whole
}

rt::Image PlainTile(Ground g, int variant) {
    return Shade([g, variant](Vec2 p) { return WithFeatures(g, variant, p, Sample(g, p)); });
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
    // Rock takes more of a cell than the soft kinds: a cell that touches it is blocked in play.
    float cut = set.second == Ground::Stein ? 0.62f : 0.5f;
    return Shade([&set, mask, seed, cut](Vec2 p) {
        float u = SmoothStep(0, 1, p.x / kTile), v = SmoothStep(0, 1, p.y / kTile);
        float w = ((mask & 1) ? (1 - u) * (1 - v) : 0) + ((mask & 2) ? u * (1 - v) : 0) +
                  ((mask & 4) ? u * v : 0) + ((mask & 8) ? (1 - u) * v : 0);
        float f = w + 0.3f * TileNoise(p, 4, 3, seed);
        float t = SmoothStep(cut - 0.05f, cut + 0.05f, f);
        GroundPoint a = Sample(set.first, p), b = Sample(set.second, p);
        return GroundPoint{Mix(b.colour, a.colour, t), b.height + (a.height - b.height) * t};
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
