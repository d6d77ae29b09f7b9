// Seeded randomness for the pictures: every picture draws from its own generator, so the output never
// depends on which thread made what first.
#pragma once

#include <cstdint>
#include <string_view>

namespace pictures {

uint32_t Hash(uint32_t x);
uint32_t Hash(uint32_t a, uint32_t b);
// A stable seed for a name (FNV-1a).
uint32_t SeedOf(std::string_view text);

class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint32_t Next();
    float Unit();  // 0 <= v < 1
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    int Int(int lo, int hi);  // lo..hi, both included

  private:
    uint64_t state_;
};

// Gradient noise in about -1..1. With period p > 0 the lattice repeats every p units on both axes, so a
// texture sampled over one period tiles without a seam.
float Perlin(float x, float y, int period, uint32_t seed);
// Octaves of Perlin noise; each octave doubles the frequency and the period, so the sum keeps the period.
float Fbm(float x, float y, int period, int octaves, uint32_t seed, float gain = 0.5f);
// Distance to the nearest of the seeded points, one point per lattice cell, periodic like Perlin. Gives
// cells (cracks, stones, craters). second receives the distance to the second nearest point.
float Cells(float x, float y, int period, uint32_t seed, float* second = nullptr);

float Perlin3(float x, float y, float z, uint32_t seed);
float Fbm3(float x, float y, float z, int octaves, uint32_t seed, float gain = 0.5f);

}  // namespace pictures
