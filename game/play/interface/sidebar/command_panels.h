// The two command panels in the lower sidebar: selling the selection, and the stances of the selected
// units or of the units a selected factory will produce. Each selected object that qualifies draws its
// panel at the same place; every call answers the click itself.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/session/session.h"

namespace play {

enum class PanelContext { Unit, Building };

inline constexpr int32_t kStanceButtons = 4;

// How many calls of this frame are still to draw each panel button. A button's face covers its square, so
// a face that a later call draws again is left out: the screen shows the same with far fewer pixels. All
// zero: every call draws its faces.
struct PanelFaces {
    int32_t Sell = 0;
    std::array<int32_t, kStanceButtons> Stance{};
};

// The sell button: while the cursor is over it, the half prices of the whole selection, which a click
// sells. The walks of Buildings and Units that call it stay valid after a sale.
void BuildingCommandPanel(game::Session& game, PanelFaces* faces = nullptr);
bool OverSellButton(const game::Session& game);

// The stance buttons of the current unit of Units (Unit) or of the current factory of Buildings
// (Building); a click on a button the object may take sets its Stance.
void UnitCommandPanel(game::Session& game, PanelContext context, PanelFaces* faces = nullptr);
// The buttons that an object of the type shows.
std::array<bool, kStanceButtons> ShownStanceButtons(PanelContext context, float type);

// A 32 x 32 button at design point (x, y): grey (turned while the left button is held over it), the
// tinted square and the icon; nothing when a later call draws it again.
void DrawPanelButton(game::Session& game, float x, float y, int32_t tint, int32_t icon, int32_t* faces);
// Line 0 or 1 of a button's caption: boxed, ending left of the cursor.
void DrawPanelCaption(game::Session& game, std::string_view text, int32_t line);

}  // namespace play
