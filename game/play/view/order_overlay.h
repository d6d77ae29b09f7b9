// Phase 13 of the frame body, in a 3D batch of its own after the fog edges: the markers of the selected
// units' orders and, with "F9_Funk_Test" 1, the path search's grid and the units' waypoints.
#pragma once

#include "game/session/session.h"

namespace play {

// Closes the map view's batch and opens the next, in which the mission texts and the drag box follow.
void DrawOrderMarkersAndPathOverlay(game::Session& game);

// Each marker spun to SpinAngle, 48 x ZoomScale square, centred on its point, at alpha 150; no near or fog
// test.
void DrawOrderMarkers(game::Session& game);
// One such marker centred on (tileX, tileY) in cells; also a factory's rally point.
void DrawMarker(game::Session& game, int32_t sprite, float tileX, float tileY);
// Red on blocked cells, yellow on the frontier, green on the cells reached, then dark grey on every complete
// waypoint pair of every unit's Path, all at alpha 100.
void DrawPathOverlay(game::Session& game);

}  // namespace play
