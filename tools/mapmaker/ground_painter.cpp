/*
 * Turns a list of simple shapes into the ground kinds of a map. The shape methods only record
 * features; Paint later tests every vertex against them, picks a winner by layer and strength, and
 * then replaces weaker kinds by Sand where two kinds would touch. Symmetry comes from testing the
 * turned positions of a vertex against the unturned features. Rims are roughened by noise computed
 * from position and seed alone, so the same calls give the same map.
 */
#include "tools/mapmaker/ground_painter.h"

#include <algorithm>
#include <cmath>

namespace mapmaker {
namespace {

// The order differs from the numbers of the enum. It settles both overlaps on one layer and which
// neighbour gives way; Sand and unknown kinds come last with 0.
int32_t Strength(Kind kind) {
    switch (kind) {
        case kErde:
            return 4;
        case kStein:
            return 3;
        case kWueste:
            return 2;
        case kSpice:
            return 1;
        default:
            return 0;
    }
}

// A value from 0 to 1 for a lattice point; the same on every machine.
double LatticeValue(int32_t ix, int32_t iy, uint32_t seed) {
    // Unsigned arithmetic wraps in a defined way, which is what keeps the hash equal everywhere;
    // signed overflow would not.
    uint32_t h =
        static_cast<uint32_t>(ix) * 374761393u + static_cast<uint32_t>(iy) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return h / 4294967295.0;
}

// Smooth noise from -1 to 1 over a lattice of the given pitch in vertices.
double LatticeNoise(double x, double y, double pitch, uint32_t seed) {
    double fx = x / pitch, fy = y / pitch;
    double gx = std::floor(fx), gy = std::floor(fy);
    auto ix = static_cast<int32_t>(gx), iy = static_cast<int32_t>(gy);
    double tx = fx - gx, ty = fy - gy;
    // Eases the blend so that its slope is zero at the lattice lines and no creases show there:
    // 0.25 becomes 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    double top = LatticeValue(ix, iy, seed) * (1 - tx) + LatticeValue(ix + 1, iy, seed) * tx;
    double bottom = LatticeValue(ix, iy + 1, seed) * (1 - tx) + LatticeValue(ix + 1, iy + 1, seed) * tx;
    return (top * (1 - ty) + bottom * ty) * 2 - 1;
}

// Wide bays with a finer wobble on them.
double Noise(double x, double y, uint32_t seed) {
    // The weights add up to 1, so the result stays within -1 to 1. The seed offset gives the finer
    // layer a pattern of its own.
    return 0.7 * LatticeNoise(x, y, 9, seed) + 0.3 * LatticeNoise(x, y, 3.5, seed + 7919);
}

double DistanceToSegment(Vec p, Vec a, Vec b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double length2 = dx * dx + dy * dy;
    // Clamping makes the ends of a stroke round. If both ends are equal the length is zero, and t
    // = 0 gives the plain distance to the point, which discs and rings rely on.
    double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    double ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

GroundPainter::GroundPainter(int32_t width, int32_t height, Symmetry symmetry)
    : width_(width), height_(height), symmetry_(symmetry) {}

// The seed is the feature's position in the list, counted from 1. Inserting a feature earlier
// therefore changes the rims of those that follow.
void GroundPainter::Stroke(Kind kind, int32_t layer, Vec a, Vec b, double radius, double roughness) {
    features_.push_back({Shape::Stroke, kind, layer, a, b, radius, 0, roughness,
                         static_cast<uint32_t>(features_.size() + 1)});
}

void GroundPainter::Ring(Kind kind, int32_t layer, Vec centre, double radius, double halfWidth,
                         double roughness) {
    features_.push_back({Shape::Ring, kind, layer, centre, centre, radius, halfWidth, roughness,
                         static_cast<uint32_t>(features_.size() + 1)});
}

// The corners must be given in ascending order; with x0 > x1 or y0 > y1 no vertex is covered.
void GroundPainter::Box(Kind kind, int32_t layer, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    features_.push_back({Shape::Box,
                         kind,
                         layer,
                         {double(x0), double(y0)},
                         {double(x1), double(y1)},
                         0,
                         0,
                         0,
                         static_cast<uint32_t>(features_.size() + 1)});
}

bool GroundPainter::Covers(const Feature& f, int32_t x, int32_t y) const {
    Vec p{double(x), double(y)};
    switch (f.shape) {
        case Shape::Box:
            return p.x >= f.a.x && p.x <= f.b.x && p.y >= f.a.y && p.y <= f.b.y;
        case Shape::Stroke:
            // The rim lies between radius - roughness and radius + roughness, depending on the
            // noise at this vertex.
            return DistanceToSegment(p, f.a, f.b) <= f.radius + f.roughness * Noise(p.x, p.y, f.seed);
        // Passing the centre twice measures the distance to a point. With radius 10, extent 2 and
        // no roughness, distances from 8 to 12 are covered.
        case Shape::Ring:
            return std::abs(DistanceToSegment(p, f.a, f.a) - f.radius) <=
                   f.extent + f.roughness * Noise(p.x, p.y, f.seed);
    }
    return false;
}

std::vector<std::pair<int32_t, int32_t>> GroundPainter::Turns(int32_t x, int32_t y) const {
    int32_t mx = width_ - 1, my = height_ - 1;
    switch (symmetry_) {
        case Symmetry::None:
            return {{x, y}};
        case Symmetry::Half:
            return {{x, y}, {mx - x, my - y}};
        // On a 10 by 10 map, (2, 3) gives (3, 7), (7, 6) and (6, 2). With unequal sides the turned
        // positions could leave the map.
        case Symmetry::Quarter:
            return {{x, y}, {y, mx - x}, {mx - x, my - y}, {my - y, x}};
    }
    return {{x, y}};
}

void GroundPainter::Paint(mapfile::MapFile& map) const {
    map.Width = width_;
    map.Height = height_;
    map.Ground.assign(static_cast<size_t>(width_ * height_), '0' + kSand);

    std::vector<Kind> kinds(static_cast<size_t>(width_ * height_), kSand);
    auto at = [&](int32_t x, int32_t y) -> Kind& { return kinds[static_cast<size_t>(x * height_ + y)]; };
    for (int32_t x = 0; x < width_; ++x)
        for (int32_t y = 0; y < height_; ++y) {
            // Starting below layer 0 lets a feature on layer 0 win over bare ground. A Sand
            // feature counts as a winner too, so on a higher layer it can cut into other kinds.
            int32_t bestLayer = -1;
            Kind best = kSand;
            for (const Feature& f : features_) {
                // Skips features that could not win before doing the costlier shape test. At equal
                // layer and strength the earlier one stays.
                if (f.layer < bestLayer || (f.layer == bestLayer && Strength(f.kind) <= Strength(best)))
                    continue;
                // One covered turn is enough. Since all turns of a vertex test the same set of
                // positions, they end up with the same kind.
                for (auto [tx, ty] : Turns(x, y))
                    if (Covers(f, tx, ty)) {
                        bestLayer = f.layer;
                        best = f.kind;
                        break;
                    }
            }
            at(x, y) = best;
        }

    // Decided on the painted kinds, not on those already settled, so the result keeps the symmetry.
    for (int32_t x = 0; x < width_; ++x)
        for (int32_t y = 0; y < height_; ++y) {
            Kind k = at(x, y);
            bool yields = k == kSpice && (x == 0 || y == 0 || x == width_ - 1 || y == height_ - 1);
            // Looks at all eight neighbours, diagonals included, and stops once the vertex yields.
            // Stein next to Wueste stays while the Wueste vertex becomes Sand; Erde has no
            // stronger neighbour and never yields.
            for (int32_t dx = -1; dx <= 1 && k != kSand && !yields; ++dx)
                for (int32_t dy = -1; dy <= 1; ++dy) {
                    int32_t nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                    Kind n = at(nx, ny);
                    if (n != kSand && n != k && Strength(n) > Strength(k)) yields = true;
                }
            mapfile::SetGroundCode(map, x, y, yields ? kSand : k);
        }
}

}  // namespace mapmaker
