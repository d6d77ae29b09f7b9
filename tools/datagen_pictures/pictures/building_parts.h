// Parts of buildings seen from above: 64 picture pixels per map cell, heights in pixels.
#pragma once

#include "tools/datagen_pictures/draw/relief.h"

namespace pictures {

// The concrete pad a building stands on, inset a little from its footprint.
void Foundation(ReliefSprite& s);
// A hall: a slab of the given height with a bevelled edge and ribbed roof seams along x or y.
void Hall(ReliefSprite& s, float x0, float y0, float x1, float y1, Rgb roof, float height, bool ribsAlongX);
// A vehicle gate: a dark ramp opening with a yellow and black frame.
void Gate(ReliefSprite& s, float x0, float y0, float x1, float y1, float height);
// A round roof vent.
void Vent(ReliefSprite& s, Vec2 c, float radius, float on);
// A pipe from a to b lying on height `on`.
void Pipe(ReliefSprite& s, Vec2 a, Vec2 b, float radius, float on);
// A strip of windows or a skylight.
void Skylight(ReliefSprite& s, float x0, float y0, float x1, float y1, float on);
// A warning or marker lamp.
void Lamp(ReliefSprite& s, Vec2 c, Rgb colour, float on);

}  // namespace pictures
