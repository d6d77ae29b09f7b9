#include "game/play/save/save_checks.h"

#include <algorithm>

#include "game/common/definition_tables.h"
#include "game/play/save/save_game.h"
#include "game/play/world/grid.h"
#include "game/play/world/picture_sizes.h"
#include "mapfile/map_file.h"

namespace play {
namespace {

constexpr unsigned char kFirstPathCode = 35;  // a path byte is a cell number + 35

template <class T>
bool IsItemId(T id) {
    return id >= 0 && id < game::kItemTableSize;
}

bool IsGridCell(float cell) {
    return cell >= 0 && cell < kGridSize;
}

// A dying object throws fire by the square of its picture's width, so the size must be one a picture of
// the catalogue can have.
bool IsPictureSide(int32_t side) {
    return side >= 0 && side <= kLargestPictureSide;
}

// A negative maximum makes the smoke's chance from the share of hit points left (any negative Hp over a
// small negative MaxHp) as large as the numbers go. Hit points below 0 are those of a dying object.
bool IsHitPointMaximum(float maxHp) {
    return maxHp >= 0;
}

// A footprint of at least one cell, from first on.
bool FitsGrid(float first, int32_t cells) {
    return first >= 0 && first + std::max(cells, 1) <= kGridSize;
}

bool IsPath(std::string_view path) {
    return path.size() <= kMaxSaveLineBytes && path.size() % 2 == 0 &&
           std::all_of(path.begin(), path.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= kFirstPathCode; });
}

}  // namespace

bool KeepsBuilding(const BuildingRecord& b) {
    return IsPlayerNumber(b.Owner) && IsItemId(b.Type) && IsItemId(b.CurrentItem) && IsPictureSide(b.Width) &&
           IsPictureSide(b.Height) && IsHitPointMaximum(b.MaxHp) && FitsGrid(b.TileX, b.Width / 64) &&
           FitsGrid(b.TileY, b.Height / 64) && b.Queue.size() <= kMaxSaveLineBytes;
}

bool KeepsUnit(const UnitRecord& u) {
    return IsPlayerNumber(u.Owner) && IsItemId(u.Type) && IsPictureSide(u.Width) && IsPictureSide(u.Height) &&
           IsHitPointMaximum(u.MaxHp) && IsGridCell(u.X) && IsGridCell(u.Y) && IsPath(u.Path);
}

bool KeepsShot(const ShotRecord& s) {
    return IsPlayerNumber(s.Owner);
}

bool KeepsDecoration(const DecorationRecord& d) {
    return IsInsideGrid(d.TileX, d.TileY);
}

bool IsSavedMapSize(int32_t size) {
    return size >= mapfile::kMinSize + 1 && size <= mapfile::kMaxSize + 1;
}

bool IsMissionLine(std::string_view line) {
    return line.size() <= kMaxSaveLineBytes;
}

}  // namespace play
