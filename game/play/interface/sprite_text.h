// The bitmap-font text of the running game's interface: one line of cells cut from the glyph strip,
// laid out in the 1024 x 768 design space and scaled with the screen width.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/play/world/glyph_codes.h"
#include "game/session/session.h"

namespace play {

inline constexpr int32_t kAlignRight = -1;
inline constexpr int32_t kAlignCentre = 0;
inline constexpr int32_t kAlignLeft = 1;

// (x, y) in design units. Left-aligned, the first cell starts one cell to the right of x; right-aligned,
// the last cell starts at x; centred, the cells span x - n g / 2 to x + n g / 2. Any other align draws
// nothing. box 1 first draws the translucent black box that reaches half a cell beyond the text. A
// character without a cell draws nothing and still takes its place.
void DrawSpriteText(game::Session& game, std::string_view text, float x, float y, int32_t align, int32_t box);

}  // namespace play
