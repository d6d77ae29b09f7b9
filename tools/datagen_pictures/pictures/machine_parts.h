// Parts of vehicles, walkers, aircraft and towers seen from above, all facing right (east): running gear,
// hulls and weapon heads. Heights are in pixels; `on` is the height of what a part stands on.
#pragma once

#include "tools/datagen_pictures/draw/relief.h"

namespace pictures {

enum class Weapon { MG, Cannon, Laser, Rockets, Plasma, Ion };

// A track band along x, from x0 to x1, centred on y, `width` wide.
void TrackBand(ReliefSprite& s, float x0, float x1, float y, float width);
// A tyre seen from above, centred on c.
void Tyre(ReliefSprite& s, Vec2 c, float length, float width);
// A raised plate with a bevelled edge.
void Plate(ReliefSprite& s, const Shape& shape, Rgb colour, float height, float bevel = 2,
           bool onTop = false);
// A thin groove cut into what lies below (panel seams, hatches).
void Seam(ReliefSprite& s, Vec2 a, Vec2 b);
// A glazed window or canopy.
void Glass(ReliefSprite& s, const Shape& shape, float height);
// A round turret ring with a hatch.
void Turret(ReliefSprite& s, Vec2 c, float radius, Rgb colour, float on);
// A weapon whose breech sits at `base`, pointing right, `length` long; `size` scales its width.
void WeaponHead(ReliefSprite& s, Weapon w, Vec2 base, float length, float size, float on);
// Yellow and black warning stripes inside a shape.
void HazardStripes(ReliefSprite& s, const Shape& shape, float height);
// An exhaust or thruster glowing at c.
void Thruster(ReliefSprite& s, Vec2 c, float radius, Rgb colour);

}  // namespace pictures
