// Paints the ground of a map from a few strokes, rings and boxes, with an optional rotation symmetry, and
// settles it so that it passes the ground checks of "Speichern".
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "mapfile/map_file.h"

namespace mapmaker {

enum Kind : int32_t { kErde = 1, kSand = 2, kWueste = 3, kStein = 4, kSpice = 5 };

struct Vec {
    double x = 0, y = 0;
};

// The whole map turned around its centre: every feature is painted once per turn, so every player of a
// symmetric map sees the same ground. A quarter turn needs a square map.
enum class Symmetry { None, Half, Quarter };

class GroundPainter {
  public:
    GroundPainter(int32_t width, int32_t height, Symmetry symmetry);

    // Where features overlap, the higher layer wins; on one layer Erde beats Stein, Wueste, Spice and Sand
    // in this order. Roughness is how far, in vertices, the rim wanders from the exact shape.
    void Stroke(Kind kind, int32_t layer, Vec a, Vec b, double radius, double roughness);
    void Disc(Kind kind, int32_t layer, Vec centre, double radius, double roughness) {
        Stroke(kind, layer, centre, centre, radius, roughness);
    }
    void Ring(Kind kind, int32_t layer, Vec centre, double radius, double halfWidth, double roughness);
    // Vertices x0..x1, y0..y1, exactly.
    void Box(Kind kind, int32_t layer, int32_t x0, int32_t y0, int32_t x1, int32_t y1);

    // Writes W, H and the ground. Where two kinds other than Sand would touch, the weaker one gives way to
    // Sand, and spice leaves the border: so no square holds three kinds and spice lies in sand only.
    void Paint(mapfile::MapFile& map) const;

  private:
    enum class Shape { Stroke, Ring, Box };
    struct Feature {
        Shape shape;
        Kind kind;
        int32_t layer;
        Vec a, b;
        double radius, extent, roughness;
        uint32_t seed;
    };
    bool Covers(const Feature& f, int32_t x, int32_t y) const;
    // The vertices that the turns of the symmetry bring onto (x, y), the vertex itself first.
    std::vector<std::pair<int32_t, int32_t>> Turns(int32_t x, int32_t y) const;

    int32_t width_, height_;
    Symmetry symmetry_;
    std::vector<Feature> features_;
};

}  // namespace mapmaker
