// The limits that keep the camera over the map, applied at the end of every frame and after a jump of the
// view by the radar, and the zoom's range.
#pragma once

#include "game/session/session.h"

namespace play {

// In this order: the left edge, the right edge, the top edge (which may come down to just below the top
// bar), the bottom edge. On a map narrower or lower than the view the later limit wins, so the map's right
// or bottom edge stays at the view's.
void ApplyCameraLimits(game::Session& game);

inline constexpr float kMinZoom = 0.5f;
inline constexpr float kMaxZoom = 2.0f;
// Within kMinZoom to kMaxZoom; what is no number at all is the zoom of a fresh start.
float ZoomInRange(float zoom);
// The zoom brought within its range, and the scale of the map view that follows from it.
void SetZoom(game::Display& display, float zoom);

// For a view read from a save or set up by a map: the zoom within its range, and a camera coordinate that
// is no finite number at 0. The limits follow at the end of the frame, as for every other move.
void BringViewIntoRange(game::Session& game);

}  // namespace play
