// The list of the selected units: an icon with its health bar per unit, in columns of 26 from the top of
// the map view's left edge.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "game/play/world/records.h"
#include "game/session/session.h"

namespace play {

// A sized 3D sprite as drawn, in screen pixels; a negative side spans back from x or y.
struct SpriteRect {
    int32_t Sprite = 0;
    int32_t X = 0, Y = 0, W = 0, H = 0;
};

// One unit's entry in slot `slot` (0 at the top of the first column), in drawing order: the grey square,
// the unit's picture, the lost and the remaining part of its health.
std::array<SpriteRect, 4> UnitListEntry(const game::Session& game, int32_t slot, const UnitRecord& unit);
// Part `part` (0 to 3) of that entry alone.
SpriteRect UnitListPart(const game::Session& game, int32_t slot, const UnitRecord& unit, size_t part);
void DrawSpriteRect(rt::Screen& screen, const SpriteRect& part);

// Whether the unit has an entry: selected and in play.
bool IsListed(const UnitRecord& unit);

// Where the entries will lie, taken in list order before they are drawn.
class UnitListLayout {
  public:
    void Add(const game::Session& game, const UnitRecord& unit);
    int32_t Count() const { return count_; }
    // No part of one column reaches a part of another: each part can then be drawn for the whole list in
    // one go, which draws the same pixels.
    bool ColumnsApart() const { return apart_; }
    // One beyond the rightmost pixel column drawn (INT_MIN when nothing is).
    int32_t Right() const { return right_; }

  private:
    int32_t count_ = 0;
    int32_t columnRight_ = INT_MIN;   // of the column being laid out
    int32_t earlierRight_ = INT_MIN;  // of all columns before it
    int32_t right_ = INT_MIN;
    bool apart_ = true;
};

// The entries drawn part by part, for the whole list or column by column: the picture of drawing them
// entry by entry, with a quarter of the texture changes. The layout is that of this frame's listed units.
void DrawUnitList(game::Session& game, const UnitListLayout& layout);
// Entry by entry, in list order.
void DrawUnitListAsListed(game::Session& game);

}  // namespace play
