// The radar's ground with the dots of the buildings and units painted into one picture, drawn in one go.
// Every dot is a 1 x 1 team picture sized to a few pixels, which is its one colour over those pixels, so
// painting the dots in list order over the ground gives the pixels that drawing each as a sprite gives.
#pragma once

#include <cstdint>

#include "game/play/interface/sidebar/radar.h"
#include "game/play/world/records.h"
#include "game/session/session.h"

namespace play {

// A dot as its sprite is drawn, in screen pixels.
struct RadarDot {
    int32_t Sprite = 0;
    int32_t X = 0, Y = 0, W = 0, H = 0;
};
RadarDot BuildingDot(const RadarOrigin& o, const BuildingRecord& b);
RadarDot UnitDot(const RadarOrigin& o, const UnitRecord& u);

// The picture's left edge on the screen: a margin around the map takes dots that stand out of it.
int32_t RadarPictureLeft(const RadarOrigin& o);
// Whether every dot of this frame can be painted: its team picture is 1 x 1 (or missing, which draws
// nothing), not of the picture's transparent colour, and the dot lies in the picture.
bool CanPaintRadarPicture(const game::Session& game, const RadarOrigin& o);
// The ground, the building dots and the unit dots, as the sprites would draw them over the ground.
void DrawRadarPicture(game::Session& game, const RadarOrigin& o);

}  // namespace play
