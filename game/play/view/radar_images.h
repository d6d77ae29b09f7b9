// The radar's pictures: the ground with one grey pixel per map cell, and the fog over what the local player
// has never seen. Each has a 1 x 1 brush that changes single pixels during play.
#pragma once

#include <cstdint>

#include "game/assets/pictures.h"
#include "game/play/world/terrain_kinds.h"
#include "game/play/world/world.h"
#include "runtime/media/screen.h"

namespace play {

// The radar grey of a kind; black where the ground has no kind.
constexpr rt::Rgb MinimapGrey(int32_t terrain) {
    switch (terrain) {
        case ErdeColour:
            return {60, 60, 60};
        case SandColour:
            return {100, 100, 100};
        case WuesteColour:
            return {120, 120, 120};
        case SteinColour:
            return {40, 40, 40};
        case SpiceColour:
            return {80, 80, 80};
        default:
            return {0, 0, 0};
    }
}

// Creates TerrainMinimap and MinimapPixel and paints the pixel of every floor plate's cell in the grey of
// the cell's top-left kind; the border rows and columns stay black.
void BuildTerrainMinimap(rt::Screen& screen, const World& world);
// Creates FogMinimap dark and FogPixel, and uncovers every cell that FogGrid marks as seen now or before.
void BuildFogMinimap(rt::Screen& screen, const World& world);

// Pixel (x, y) of TerrainMinimap becomes grey, through MinimapPixel.
void PaintMinimapPixel(rt::Screen& screen, int32_t x, int32_t y, rt::Rgb grey);
// Pixel (x, y) of FogMinimap becomes black, so the radar shows the ground there.
void UncoverFogPixel(rt::Screen& screen, int32_t x, int32_t y);

}  // namespace play
