// The item pass of a menu frame: which item the cursor is on, and every item drawn letter by letter on a
// 30-unit pitch, pulsing in its kind's colour, with a shadow, the hovered item wobbling, the typewriter
// reveal counting the letters and the blinking cursor in text fields.
#pragma once

#include <cstdint>

#include "game/shell/widgets/menu_frame.h"
#include "game/shell/widgets/menu_items.h"
#include "runtime/media/screen.h"

namespace shell {

// What the pass reads besides the frame state.
struct ItemPassView {
    float ScreenScale = 1.0f;
    int32_t MenuFont = rt::kDefaultFont;
    int32_t MenuReveal = 0;  // letters the typewriter shows
    bool TextInputActive = false;
    int32_t EditCursor = 0;
};

// Strictly inside the item's box of 30 units per letter and one more, 50 units high; titles and labels
// never count.
bool IsItemHovered(const MenuItemRecord& item, int32_t mouseX, int32_t mouseY, float screenScale);

// The colour wave of letter i (from 1), 0.75 to 1.25.
float WaveFactor(int32_t wavePhase, const MenuItemRecord& item, int32_t letter);
rt::Rgb ItemColour(const MenuItemRecord& item, float waveFactor);

// After the pass: three more letters while some are hidden (true: the typewriter sounds), and every letter
// once the count matches exactly, so text that grows later shows at once.
bool AdvanceMenuReveal(int32_t& menuReveal, int32_t lettersDrawn);

// Sets HoverTarget and HoverKind from the last item under the cursor and LettersDrawn from the letters.
void DrawMenuItems(rt::Screen& screen, MenuFrame& menu, const ItemPassView& view);

}  // namespace shell
