// The radar in the top of the sidebar, or the notice that there is none, and the list of the selected units
// down the left edge of the map view.
#pragma once

#include <cstdint>

#include "game/session/session.h"

namespace play {

// The radar's top-left screen pixel: one pixel per map cell, the map centred on design point (896, 128).
struct RadarOrigin {
    int32_t Left = 0;
    int32_t Top = 0;
};
RadarOrigin RadarOriginOf(const game::Session& game);

// Whether the local player has a radar: a finished radar centre and energy to run it.
bool HasRadar(const game::Session& game);

// The radar with a dot for every building, unit and storm, the fog and the view's frame, or "Keine Karte"
// "verfügbar"; the selected units' icons with their health go into the unit list either way. Where it
// draws the same pixels, the dots are painted into one picture with the ground and the unit list is drawn
// part by part, which saves the thousands of texture changes of one sprite a dot.
void DrawRadarAndUnitList(game::Session& game);
// The same, every dot a sprite and the entries of the list drawn with the dots, in the walk over Units.
void DrawRadarAndUnitListAsListed(game::Session& game);

}  // namespace play
