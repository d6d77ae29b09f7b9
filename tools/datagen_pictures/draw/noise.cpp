/*
 * Provides repeatable randomness from integer hashes and a small generator. The noise functions
 * keep no state: they hash lattice coordinates with a seed, so a point has the same value whatever
 * was computed before. Rng does have state, so there the order of draws matters. Changing a
 * constant or a seed offset here changes every picture built on it.
 */
#include "tools/datagen_pictures/draw/noise.h"

#include <cmath>

namespace pictures {

// Each step can be undone, so different inputs never collide. Zero maps to zero.
uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The order of the arguments matters, so cells (1,2) and (2,1) get unrelated values. The added
// constant keeps the pair (0,0) from hashing to 0.
uint32_t Hash(uint32_t a, uint32_t b) {
    return Hash(a ^ (Hash(b) + 0x9e3779b9U + (a << 6) + (a >> 2)));
}

uint32_t SeedOf(std::string_view text) {
    uint32_t h = 2166136261U;
    for (char c : text) {
        // The cast keeps bytes above 127 from being sign extended where char is signed, which
        // would make seeds depend on the platform.
        h ^= static_cast<uint8_t>(c);
        h *= 16777619U;
    }
    return h;
}

// Moves the state on by a fixed step and scrambles a copy, so the state itself stays a plain
// counter and even neighbouring seeds give different sequences.
uint32_t Rng::Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

float Rng::Unit() {
    // Keeps 24 bits, which a float holds exactly. Converting all 32 could round up to 1.0.
    return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
}

int Rng::Int(int lo, int hi) {
    // Returns without drawing a number, so an empty or single-value range does not advance the
    // sequence.
    if (hi <= lo) return lo;
    // For 3..5, a draw of 10 gives 10 % 3 = 1 and so 4. The count hi - lo + 1 must fit an int.
    return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1));
}

namespace {

// Maps a lattice index into 0..period-1; with period 8, -1 becomes 7, where % alone would leave
// -1. A period of 0 or less means no repetition.
int Wrap(int v, int period) {
    if (period <= 0) return v;
    v %= period;
    return v < 0 ? v + period : v;
}

// Runs from 0 to 1 with zero slope and curvature at both ends, so neighbouring cells join without
// visible creases.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// Dots a hashed unit gradient with the offset from this corner. The index is wrapped before
// hashing, so the corners at 0 and at the period share a gradient.
float Corner(int ix, int iy, int period, uint32_t seed, float dx, float dy) {
    uint32_t h =
        Hash(Hash(static_cast<uint32_t>(Wrap(ix, period)), static_cast<uint32_t>(Wrap(iy, period))), seed);
    float angle = static_cast<float>(h & 0xFFFF) * (6.28318530718f / 65536.0f);
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

// One coordinate of the cell's point, 0 up to but not including 1. The axis shifts the seed so
// that x and y are independent.
float CellPoint(int ix, int iy, int period, uint32_t seed, int axis) {
    uint32_t h = Hash(Hash(static_cast<uint32_t>(Wrap(ix, period)), static_cast<uint32_t>(Wrap(iy, period))),
                      seed + static_cast<uint32_t>(axis) * 0x51ed27U);
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

float Corner3(int ix, int iy, int iz, uint32_t seed, float dx, float dy, float dz) {
    uint32_t h = Hash(
        Hash(Hash(static_cast<uint32_t>(ix), static_cast<uint32_t>(iy)), static_cast<uint32_t>(iz)), seed);
    // One of twelve cube-edge gradients.
    switch (h % 12) {
        case 0:
            return dx + dy;
        case 1:
            return -dx + dy;
        case 2:
            return dx - dy;
        case 3:
            return -dx - dy;
        case 4:
            return dx + dz;
        case 5:
            return -dx + dz;
        case 6:
            return dx - dz;
        case 7:
            return -dx - dz;
        case 8:
            return dy + dz;
        case 9:
            return -dy + dz;
        case 10:
            return dy - dz;
        default:
            return -dy - dz;
    }
}

}  // namespace

float Perlin(float x, float y, int period, uint32_t seed) {
    // Floor, not a cast, keeps the offset in 0..1 for negative input: -0.3 lies in cell -1 at
    // offset 0.7.
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float dx = x - fx, dy = y - fy;
    float u = Fade(dx), v = Fade(dy);
    float a = Corner(ix, iy, period, seed, dx, dy);
    float b = Corner(ix + 1, iy, period, seed, dx - 1, dy);
    float c = Corner(ix, iy + 1, period, seed, dx, dy - 1);
    float d = Corner(ix + 1, iy + 1, period, seed, dx - 1, dy - 1);
    float top = a + (b - a) * u, bottom = c + (d - c) * u;
    // Unit gradients reach at most about 0.707 in the cell's centre; the factor stretches that to
    // 1.
    return (top + (bottom - top) * v) * 1.41421356f;
}

// Dividing by the summed amplitudes keeps the range of a single octave; three octaves with gain
// 0.5 divide by 1.75. At least one octave is needed, or this is 0 / 0.
float Fbm(float x, float y, int period, int octaves, uint32_t seed, float gain) {
    float sum = 0, amplitude = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * Perlin(x, y, period, seed + static_cast<uint32_t>(o) * 1013U);
        norm += amplitude;
        amplitude *= gain;
        x *= 2;
        y *= 2;
        // Must grow together with x and y: a texture spanning 0..4 spans 0..8 in the second
        // octave. A period of 0 stays 0.
        period *= 2;
    }
    return sum / norm;
}

float Cells(float x, float y, int period, uint32_t seed, float* second) {
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float best = 1e9f, next = 1e9f;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            // The position uses the unwrapped cell while the hash wraps, so distances stay right
            // across the seam.
            float px = static_cast<float>(ix + i) + CellPoint(ix + i, iy + j, period, seed, 0);
            float py = static_cast<float>(iy + j) + CellPoint(ix + i, iy + j, period, seed, 1);
            float d = std::hypot(px - x, py - y);
            if (d < best) {
                // The former nearest point becomes the second nearest; without this step, second
                // would miss it.
                next = best;
                best = d;
            } else if (d < next) {
                next = d;
            }
        }
    }
    if (second) *second = next;
    return best;
}

float Perlin3(float x, float y, float z, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    float dx = x - fx, dy = y - fy, dz = z - fz;
    float u = Fade(dx), v = Fade(dy), w = Fade(dz);
    float c[2][2][2];
    // Indexed z, y, x; the blending below goes along x, then y, then z. Unlike Perlin, this
    // lattice does not repeat.
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                c[k][j][i] = Corner3(ix + i, iy + j, iz + k, seed, dx - static_cast<float>(i),
                                     dy - static_cast<float>(j), dz - static_cast<float>(k));
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    float z0 = lerp(lerp(c[0][0][0], c[0][0][1], u), lerp(c[0][1][0], c[0][1][1], u), v);
    float z1 = lerp(lerp(c[1][0][0], c[1][0][1], u), lerp(c[1][1][0], c[1][1][1], u), v);
    return lerp(z0, z1, w);
}

float Fbm3(float x, float y, float z, int octaves, uint32_t seed, float gain) {
    float sum = 0, amplitude = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * Perlin3(x, y, z, seed + static_cast<uint32_t>(o) * 1013U);
        norm += amplitude;
        amplitude *= gain;
        x *= 2;
        y *= 2;
        z *= 2;
    }
    return sum / norm;
}

}  // namespace pictures
