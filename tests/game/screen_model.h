// What the game's drawing can give for a pixel of a screenshot, for comparing a shot with the installation's
// pictures drawn on the CPU: pictures or parts of them drawn at a size with nearest sampling and an alpha,
// black texels transparent, one over another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/image.h"
#include "tests/game/game_runs.h"

namespace game_e2e {

struct Area {
    int32_t x0, y0, x1, y1;  // x1, y1 beyond
};

// A picture drawn w x h at (x, y) with alpha; the part of the picture it takes, all of it when empty.
struct Sprite {
    const rt::Image* picture;
    int32_t x, y, w, h, alpha;
    int32_t partX = 0, partY = 0, partW = 0, partH = 0;
    bool Covers(int32_t px, int32_t py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

inline Sprite Square(const rt::Image* picture, int32_t x, int32_t y, int32_t side, int32_t alpha) {
    return {picture, x, y, side, side, alpha};
}

// "BMP/" + file of the image copy, decoded.
rt::Image Picture(const InstalledGame& game, const std::string& file);

// Whether drawing the sprites from the k-th on over the colour below can give the shot's pixel at (x, y),
// each channel within a few steps for the blending's rounding.
bool CanGive(uint32_t shot, const std::vector<const Sprite*>& sprites, size_t k, int32_t x, int32_t y,
             uint32_t below);

// Whether every texel that nearest sampling may take for the pixel is opaque (not black).
bool Opaque(const Sprite& sprite, int32_t x, int32_t y);

// The pixels of the area that the tile and the sprites over it cannot give over black; the pixels for
// which leftOut says so are not counted.
int32_t Misses(const rt::Image& shot, const Sprite* tile, const std::vector<Sprite>& over, Area area,
               bool (*leftOut)(int32_t x, int32_t y) = nullptr);

}  // namespace game_e2e
