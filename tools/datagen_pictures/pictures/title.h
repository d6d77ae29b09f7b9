// The game's title in fire-textured orange capitals, and the rocky orange planet surface: shared by the
// loading logo, the installer's side picture and the launcher's picture.
#pragma once

#include <string_view>

#include "tools/datagen_pictures/draw/canvas.h"

namespace pictures {

// Paints the text in bevelled fire letters, as large as fits the box, centred in it.
void PaintTitle(Canvas& c, std::string_view text, Rect box);
// Plain bevelled capitals in one colour with a dark outline (captions, subtitles), centred on `centre`.
void PaintCaption(Canvas& c, std::string_view text, Vec2 centre, int pixelSize, Rgb colour);
// The planet's surface seen from low above: orange rock, ridges and canyons, lit from the top left.
Rgb PlanetSurface(Vec2 p, uint32_t seed);

}  // namespace pictures
