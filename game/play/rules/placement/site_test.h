// Whether a building fits a site: the rectangle test of two placed pictures, and the test of a footprint
// against the buildings, the finished towers, the ground and the map's edge.
#pragma once

#include <cstdint>
#include <optional>

#include "game/play/world/world.h"

namespace play {

// A picture placed at a pixel position, with its size in pixels.
struct PlacedPicture {
    int64_t X = 0;
    int64_t Y = 0;
    int64_t Width = 0;
    int64_t Height = 0;
};

// The rectangles overlap or touch.
constexpr bool PicturesCollide(const PlacedPicture& a, const PlacedPicture& b) {
    return b.X <= a.X + a.Width && b.X + b.Width >= a.X && b.Y + b.Height >= a.Y && b.Y <= a.Y + a.Height;
}

// The pictures have 64 pixels a cell; placed at a wider pitch, two footprints collide exactly when they
// share a cell, although touching rectangles count as colliding.
inline constexpr int64_t kBuildingPitch = 65;

// A building of any player, its picture at its cell.
PlacedPicture BuildingPicture(const World& world, const BuildingRecord& b);
// A floor plate whose tile is not plain earth, its tile at its cell; nothing for plain earth.
std::optional<PlacedPicture> NonEarthPicture(const FloorPlateRecord& plate);
// Whether the footprint of a picture of that size with its top-left cell at (cx, cy) comes closer than
// `margin` cells to the map's edge.
bool NearMapEdge(const World& world, const PictureSize& item, int64_t cx, int64_t cy, int64_t margin);

// Whether the building item with its top-left cell at (cx, cy) is blocked: a footprint that shares a cell
// with any building (all owners, sites and walls too) or holds a finished tower's cell, a cell whose tile
// is not plain earth, or a cell on or beyond the map's edge. Other units never block.
bool IsSiteBlocked(const World& world, int32_t item, int32_t cx, int32_t cy);

}  // namespace play
