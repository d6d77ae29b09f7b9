// Buildings seen from above at 64 picture pixels per cell, unrotated. Factories put their gate on the
// bottom-right cell, where new units appear; the incinerator's four chimneys stand where its smoke rises;
// the radar centre keeps its bottom-right quarter for the turning dish. Guard towers turn as units do, so
// they are round with the barrel to the right.

#include "tools/datagen_pictures/pictures/buildings.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/noise.h"
#include "tools/datagen_pictures/pictures/building_parts.h"
#include "tools/datagen_pictures/pictures/machine_parts.h"
#include "tools/datagen_pictures/pictures/once.h"
#include "tools/datagen_pictures/pictures/palette.h"

namespace pictures {
namespace {

const Rgb kRoofSteel = Bytes(150, 150, 144);
const Rgb kRoofOlive = Bytes(112, 118, 86);
const Rgb kWhiteWall = Bytes(214, 212, 204);

// Solar panels: dark cells in a light grid, tilted toward the noon sun (their north edge higher).
void SolarPanel(ReliefSprite& s, float x0, float y0, float x1, float y1, Rgb cell, Rgb grid) {
    // The frame reaches one pixel past the cells and is 5 high, the height at which the tilted
    // surface ends at its lower edge; the upper edge stands at 10.
    s.Paint(Rectangle(x0 - 1, y0 - 1, x1 + 1, y1 + 1, 1), {kSteel, 0.5f}, {5, 0.5f, Rise::Flat});
    s.PaintSurface(
        Rectangle(x0, y0, x1, y1),
        [=](Vec2 p) {
            bool line = std::fmod(p.x - x0, 6.0f) < 0.9f || std::fmod(p.y - y0, 6.0f) < 0.9f;
            // The cells darken from 1.1 times their colour at the north edge to 0.85 at the south.
            return line ? grid : cell * (1.1f - 0.25f * (p.y - y0) / (y1 - y0));
        },
        [=](Vec2 p) { return 5 + 5 * (y1 - p.y) / (y1 - y0); }, 0.9f);
}

ReliefSprite SolarCell(bool improved) {
    ReliefSprite s(128, 128, SeedOf(improved ? "Verb_Solarzelle" : "Solarzelle"));
    Foundation(s);
    Rgb cell = improved ? Bytes(40, 150, 170) : Bytes(36, 58, 112);
    Rgb grid = improved ? Bytes(236, 196, 96) : Bytes(126, 146, 176);
    // Eight panels of 50 by 22. The columns leave x 58 to 70 free and the middle rows y 58 to 70,
    // which is the cross where the cables run.
    for (float x : {8.0f, 70.0f})
        for (float y : {8.0f, 36.0f, 70.0f, 98.0f}) SolarPanel(s, x, y, x + 50, y + 22, cell, grid);
    // The inverter in the middle with its cables; the improved cell adds a charged accumulator.
    for (Vec2 end : {Vec2{33, 64}, Vec2{95, 64}, Vec2{64, 33}, Vec2{64, 95}}) Pipe(s, {64, 64}, end, 1.4f, 3);
    // Painted after the cables so that it covers their common end. Its height, 12, is what the
    // vent below stands on.
    Plate(s, Box({64, 64}, {9, 9}, 0, 2), kSteelDark, 12, 2);
    if (improved) {
        // The accumulator rises to 22 over a bevel of 4, and the rings and the core glow on top of
        // it, so they stay bright whatever the shading.
        s.Paint(Circle({64, 64}, 7), {Bytes(200, 200, 190), 0.7f}, {22, 4, Rise::Round});
        for (float r : {6.5f, 4.0f}) s.Glow(Ring({64, 64}, r, 0.9f), Bytes(90, 230, 255), 0.8f);
        s.Glow(Circle({64, 64}, 2.2f), Bytes(220, 255, 255), 0.9f);
    } else {
        Vent(s, {64, 64}, 4, 12);
    }
    Lamp(s, {120, 8}, Bytes(255, 200, 80), 3);
    return s;
}

ReliefSprite WorkVehicleFactory() {
    ReliefSprite s(128, 128, SeedOf("kleine-Fabrik"));
    Foundation(s);
    // The hall's height of 20 is repeated as `on` for its skylights and vents; change them
    // together. The same goes for the 12 of the smaller hall.
    Hall(s, 6, 6, 122, 62, kRoofSteel, 20, false);
    Skylight(s, 14, 16, 60, 22, 20);
    Skylight(s, 14, 44, 60, 50, 20);
    for (Vec2 v : {Vec2{84, 24}, Vec2{104, 24}, Vec2{84, 44}}) Vent(s, v, 4, 20);
    Hall(s, 6, 66, 60, 122, kConcrete, 12, true);
    Skylight(s, 12, 72, 54, 76, 12);
    // The gate on the hall's south wall opens onto the yard of the bottom-right cell.
    Gate(s, 72, 56, 118, 64, 20);
    HazardStripes(s, Rectangle(68, 68, 124, 72), 3.5f);
    Plate(s, Rectangle(68, 72, 124, 124, 2), Bytes(124, 116, 100), 1, 1, true);
    // The crane is built post, arm, hook block: the arm at 18 is painted after the post at 14 and
    // covers its joint, and the block at 16 replaces the arm's end.
    s.Paint(Capsule({66, 100}, {66, 122}, 2), {kWorkYellow, 0.3f}, {14, 1.5f, Rise::Round});
    s.Paint(Capsule({66, 104}, {104, 104}, 2.2f), {kWorkYellow, 0.3f}, {18, 1.5f, Rise::Round});
    s.Paint(Box({104, 104}, {3, 3}, 0, 1), {kSteelDark, 0.4f}, {16, 1, Rise::Round});
    Lamp(s, {120, 70}, Bytes(255, 160, 40), 4);
    return s;
}

ReliefSprite Barracks() {
    ReliefSprite s(128, 128, SeedOf("Kaserne"));
    Foundation(s);
    // Two round-roofed huts and a mess hall around the yard.
    for (float y : {8.0f, 38.0f}) {
        // The bevel of 12 is half the hut's width of 24, so both sides meet in a ridge and the
        // roof is a half cylinder, not a slab with round edges.
        s.Paint(Rectangle(8, y, 90, y + 24, 3), {kRoofOlive, 0.2f, 0.08f}, {15, 12, Rise::Round});
        for (float x = 16; x < 88; x += 8) Seam(s, {x, y + 2}, {x, y + 22});
        Plate(s, Rectangle(90, y + 7, 96, y + 17, 1), Bytes(90, 80, 64), 8, 1);
    }
    // Here the bevel of 10 is less than half the width of 48, which leaves a level strip 28 wide
    // along the middle.
    s.Paint(Rectangle(8, 70, 56, 120, 3), {kRoofOlive * 0.92f, 0.2f, 0.08f}, {14, 10, Rise::Round});
    for (float y = 76; y < 118; y += 8) Seam(s, {10, y}, {54, y});
    // Sandbags round the yard, open toward the bottom right.
    for (float x = 66; x < 122; x += 5)
        s.Paint(Ellipse({x, 70}, 3, 2.2f), {Bytes(180, 160, 116), 0.1f, 0.1f}, {5, 2, Rise::Round});
    // The radii are swapped against the row above so that the bags lie along this wall; starting
    // at 74 keeps clear of the corner bag.
    for (float y = 74; y < 100; y += 5)
        s.Paint(Ellipse({64, y}, 2.2f, 3), {Bytes(180, 160, 116), 0.1f, 0.1f}, {5, 2, Rise::Round});
    Gate(s, 100, 110, 122, 122, 6);
    // The flag pole.
    s.Paint(Circle({110, 26}, 2), {kSteel, 0.6f}, {32, 1, Rise::Round});
    // Bevel 0 gives the flag its full height right at the edge, a thin sheet just below the pole's
    // top at 32.
    s.Paint(Polygon({{110, 22}, {124, 25}, {110, 30}}), {Bytes(200, 60, 40), 0.2f}, {30, 0, Rise::Flat});
    return s;
}

// The 3 x 3 factories share the yard on the bottom-right cell with the gate above it.
void FactoryYard(ReliefSprite& s, float hallBottom) {
    // The last cell of a 192 pixel picture starts at 128: four pixels of stripes, then the yard.
    Plate(s, Rectangle(132, 132, 188, 188, 2), Bytes(124, 116, 100), 1, 1, true);
    HazardStripes(s, Rectangle(132, 128, 188, 132), 3.5f);
    // hallBottom is the hall's south edge. With 124 the opening spans 114 to 122, and its two
    // pixel frame ends flush with the wall at 124. Call this after painting the hall, or the roof
    // would cover the gate.
    Gate(s, 138, hallBottom - 10, 182, hallBottom - 2, 20);
    for (Vec2 l : {Vec2{134, 186}, Vec2{186, 186}}) Lamp(s, l, Bytes(255, 170, 60), 3);
}

ReliefSprite SpeederFactory() {
    ReliefSprite s(192, 192, SeedOf("Speeder-Fabrik"));
    Foundation(s);
    // The roof climbs to 22 over the outer 30 pixels, so a change of the bevel changes how much of
    // it is curved.
    s.Paint(Rectangle(8, 8, 184, 124, 6), {Bytes(168, 166, 156), 0.35f, 0.05f}, {22, 30, Rise::Round});
    for (float x = 20; x < 180; x += 12) Seam(s, {x, 12}, {x, 120});
    // Added to the roof rather than set to a height, so the accent band follows the curve at both
    // ends.
    s.Paint(Rectangle(8, 62, 184, 70), {kPanelAccent, 0.3f}, {1, 0.5f, Rise::Round, true});
    FactoryYard(s, 124);
    // A runway from the yard with its lights, fuel tanks and the office.
    Plate(s, Rectangle(8, 140, 126, 156), Bytes(70, 68, 64), 1, 0.5f, true);
    // The lamps stand at 4, one pixel above the concrete pad.
    for (float x = 14; x < 124; x += 12) Lamp(s, {x, 148}, Bytes(120, 200, 255), 4);
    // With radius 11 and bevel 8 the tanks keep a level top of radius 3.
    for (Vec2 c : {Vec2{24, 176}, Vec2{50, 176}})
        s.Paint(Circle(c, 11), {kWhiteWall, 0.5f}, {14, 8, Rise::Round});
    Hall(s, 72, 162, 124, 186, kConcrete, 12, true);
    Skylight(s, 78, 168, 118, 172, 12);
    return s;
}

ReliefSprite QuadFactory() {
    ReliefSprite s(192, 192, SeedOf("Quad-Fabrik"));
    Foundation(s);
    // The height of 18 returns as `on` for the glazing, five strips at 20 pixel steps.
    Hall(s, 8, 8, 184, 124, Bytes(160, 146, 112), 18, false);
    // Saw-tooth roof: glazed north faces.
    for (float y = 16; y < 116; y += 20) Skylight(s, 14, y, 178, y + 5, 18);
    FactoryYard(s, 124);
    // The test track: a ring with tyre stacks.
    s.Paint(Ring({60, 162}, 22, 5), {Bytes(80, 74, 66), 0.1f}, {1.5f, 1, Rise::Flat, true});
    // Stacks of radius 4.5 stand 10 apart, one pixel between them. The second circle takes 3 off
    // the first, so the hole lies at 6 in a stack 9 high.
    for (Vec2 c : {Vec2{104, 150}, Vec2{114, 150}, Vec2{104, 160}, Vec2{114, 160}, Vec2{104, 170}}) {
        s.Paint(Circle(c, 4.5f), {Bytes(46, 42, 38), 0.2f}, {9, 2, Rise::Round});
        s.Paint(Circle(c, 2), {Bytes(30, 28, 26), 0.1f}, {-3, 0.5f, Rise::Round, true});
    }
    return s;
}

ReliefSprite TankFactory() {
    ReliefSprite s(192, 192, SeedOf("Panzer-Fabrik"));
    Foundation(s);
    // The pattern has a seed of its own, so it does not depend on the seed of the relief's grain.
    uint32_t camo = SeedOf("camouflage");
    s.Paint(
        Rectangle(6, 6, 186, 126, 3),
        [camo](Vec2 p) {
            // Dividing by 28 stretches the noise into patches far wider than a pixel. The two
            // limits cut it into three colours: 0.2 gives the dark green, 0 the roof olive, -0.3
            // the sand.
            float n = Fbm(p.x / 28, p.y / 28, 0, 2, camo);
            return n > 0.15f ? Bytes(92, 98, 70) : n > -0.15f ? kRoofOlive : Bytes(132, 124, 92);
        },
        {20, 4, Rise::Flat}, 0.15f);
    Plate(s, Rectangle(16, 16, 120, 116, 2), Bytes(104, 108, 82), -3, 2, true);
    for (float y = 24; y < 112; y += 8) Seam(s, {20, y}, {116, y});
    for (Vec2 c : {Vec2{150, 36}, Vec2{150, 80}}) {
        // The chimneys stand 16 above the roof at 20; the dark mouth painted next takes off 6, so
        // its floor lies at 30.
        s.Paint(Circle(c, 11), {Bytes(96, 92, 84), 0.4f}, {36, 3, Rise::Round});
        s.Paint(Circle(c, 6.5f), {Bytes(34, 30, 28), 0.1f}, {-6, 1, Rise::Round, true});
    }
    // 126 is the south edge of the camouflaged roof, where the gate's frame has to end.
    FactoryYard(s, 126);
    Hall(s, 10, 134, 120, 186, kConcreteDark, 10, true);
    // Five vents from 24 to 112, standing on the hall's height of 10.
    for (float x = 24; x < 116; x += 22) Vent(s, {x, 160}, 5, 10);
    return s;
}

ReliefSprite RobotFactory() {
    ReliefSprite s(192, 192, SeedOf("Roboter-Fabrik"));
    Foundation(s);
    // The assembly dome with its ribs.
    s.Paint(Circle({72, 72}, 62), {Bytes(128, 136, 150), 0.5f, 0.04f}, {30, 62, Rise::Round});
    // Twelve ribs, 30 degrees apart. They start at 14 to stay clear of the glowing ring, which
    // reaches out to 13.2, and end at 58, inside the dome's edge at 62.
    for (int k = 0; k < 12; ++k) {
        Vec2 d = Direction(static_cast<float>(k) * 30.0f);
        Seam(s, Vec2{72, 72} + d * 14, Vec2{72, 72} + d * 58);
    }
    s.Glow(Ring({72, 72}, 12, 1.2f), Bytes(80, 200, 255), 0.7f);
    // Adds 4 to the dome instead of setting a height, so the cap sits on the crown wherever that
    // is.
    s.Paint(Circle({72, 72}, 9), {kSteel, 0.6f}, {4, 3, Rise::Round, true});
    // No straight wall ends here; 128 puts the gate's frame directly against the yard's stripes.
    FactoryYard(s, 128);
    // A gantry over the yard and a smaller dome.
    for (float x : {136.0f, 184.0f})
        s.Paint(Capsule({x, 132}, {x, 186}, 2), {kWorkYellow, 0.3f}, {16, 1.5f, Rise::Round});
    // The beam comes after the two rails and lies 4 higher, so it crosses over both of them.
    s.Paint(Capsule({136, 158}, {184, 158}, 2.5f), {kWorkYellow, 0.3f}, {20, 1.5f, Rise::Round});
    // Bevel equal to radius makes a full dome with its peak in the middle. The mast and the lamp
    // at 38 stand 20 above that peak.
    s.Paint(Circle({160, 40}, 24), {Bytes(150, 156, 166), 0.5f}, {18, 24, Rise::Round});
    s.Paint(Circle({160, 40}, 3), {kSteel, 0.6f}, {38, 1, Rise::Round});
    Lamp(s, {160, 40}, Bytes(255, 70, 50), 38);
    return s;
}

ReliefSprite GliderFactory() {
    ReliefSprite s(192, 192, SeedOf("Gleiter-Fabrik"));
    Foundation(s);
    // The roof is 102 deep with a bevel of 40 from each side, which leaves a level strip 22 wide
    // along the middle.
    s.Paint(Rectangle(8, 8, 184, 110, 4), {Bytes(176, 180, 184), 0.45f, 0.04f}, {24, 40, Rise::Round});
    for (float x = 22; x < 180; x += 14) Seam(s, {x, 10}, {x, 108});
    // The landing pad in the bottom-right cell instead of a gate yard.
    s.Paint(Circle({160, 160}, 27), {Bytes(84, 82, 78), 0.1f}, {2, 1, Rise::Flat, true});
    // The markings add just 0.3, so they read as paint on the pad rather than as solid parts.
    s.Paint(Ring({160, 160}, 23, 1.5f), {Bytes(230, 210, 90), 0.2f}, {0.3f, 0, Rise::Flat, true});
    // The three bars of the H touch at x 154 and 166 without overlapping: each adds its height, so
    // an overlap would be raised twice.
    for (const Shape& bar :
         {Rectangle(150, 149, 154, 171), Rectangle(166, 149, 170, 171), Rectangle(154, 158, 166, 162)})
        s.Paint(bar, {Bytes(236, 232, 222), 0.2f}, {0.3f, 0, Rise::Flat, true});
    // The pad's radius is 27 as well, so the eight lamps sit on its rim.
    for (int k = 0; k < 8; ++k)
        Lamp(s, Vec2{160, 160} + Direction(static_cast<float>(k) * 45.0f) * 27, Bytes(120, 220, 255), 3);
    HazardStripes(s, Rectangle(132, 110, 188, 116), 3);
    // The control tower.
    Plate(s, Rectangle(20, 128, 80, 180, 3), kConcrete, 12, 2);
    // The cabin rises to 26 from a base of 12. The glass covers radius 9 to 15 and leaves one
    // pixel of steel outside it.
    s.Paint(Circle({50, 154}, 16), {kSteel, 0.4f}, {26, 3, Rise::Round});
    Glass(s, Ring({50, 154}, 12, 3), 27);
    return s;
}

ReliefSprite Incinerator() {
    ReliefSprite s(192, 192, SeedOf("Verbrennungsanlage"));
    Foundation(s);
    Rgb brick = Bytes(150, 96, 70);
    Plate(s, Rectangle(14, 14, 178, 170, 4), brick, 16, 3);
    for (float y = 22; y < 166; y += 8) Seam(s, {18, y}, {174, y});
    Plate(s, Rectangle(56, 40, 136, 152, 3), Bytes(120, 82, 62), 4, 2, true);
    // The feed from the hopper, then the four chimneys, hot inside, joined by pipes below their rims.
    Pipe(s, {150, 150}, {120, 120}, 4, 14);
    // The pipes lie on 20 with a top at 25 and run between chimney centres. The chimneys come
    // later and cover the ends; when a centre moves, the pipe ends must move with it.
    Pipe(s, {80, 64}, {80, 128}, 2.5f, 20);
    Pipe(s, {112, 64}, {112, 128}, 2.5f, 20);
    for (Vec2 c : {Vec2{80, 64}, Vec2{80, 128}, Vec2{112, 64}, Vec2{112, 128}}) {
        // The rim stands at 40 and the mouth, which takes off 8, at 32. The glow is narrower than
        // the mouth, so a dark ring remains between fire and rim.
        s.Paint(Circle(c, 10), {Bytes(130, 124, 116), 0.4f}, {40, 3, Rise::Round});
        s.Paint(Circle(c, 6.5f), {Bytes(40, 26, 20), 0.1f}, {-8, 1, Rise::Round, true});
        s.Glow(Circle(c, 4.5f), Bytes(255, 110, 30), 0.8f);
    }
    // The spice hopper where harvesters unload, and its feed to the furnace.
    s.Paint(Rectangle(142, 140, 184, 184, 3), {kSteelDark, 0.3f}, {8, 3, Rise::Flat});
    // The bed of spice takes 3 off the hopper's 8 over a bevel of 6, which makes a shallow trough
    // with sloping sides.
    s.Paint(
        Rectangle(148, 146, 178, 178, 2),
        [](Vec2 p) {
            // Dividing by 3 gives a fine grain. The noise is shifted by 0.5 into a mixing weight,
            // so 0.2 becomes 0.7, and values beyond 0 to 1 are cut off.
            return Mix(kSpice, Bytes(250, 140, 60), Clamp01(0.5f + Fbm(p.x / 3, p.y / 3, 0, 2, 90)));
        },
        {-3, 6, Rise::Round, true}, 0.1f);
    s.Glow(Rectangle(152, 150, 174, 174, 4), Bytes(70, 20, 0), 0.6f);
    // Four vents at x 24 to 54, on the furnace roof's height of 16.
    for (float x = 24; x < 56; x += 10) Vent(s, {x, 30}, 3.5f, 16);
    return s;
}

ReliefSprite ResearchLab() {
    ReliefSprite s(128, 128, SeedOf("Forschungslabor"));
    Foundation(s);
    Plate(s, Rectangle(8, 8, 120, 90, 4), kWhiteWall, 14, 2.5f);
    // The observatory dome of blue glass.
    s.Paint(Circle({44, 46}, 30), {Bytes(60, 100, 150), 0.9f}, {30, 30, Rise::Round});
    // The half step of 22.5 degrees keeps the ribs off the level and upright axes. They stop one
    // pixel inside the dome's edge at 30.
    for (int k = 0; k < 8; ++k) {
        Vec2 d = Direction(static_cast<float>(k) * 45.0f + 22.5f);
        Seam(s, Vec2{44, 46} + d * 4, Vec2{44, 46} + d * 29);
    }
    // Laid over the finished dome and ribs; being unshaded, it lifts the glass on the dark side as
    // well.
    s.Glow(Circle({44, 46}, 26), Bytes(10, 30, 50), 0.6f);
    Skylight(s, 84, 16, 114, 22, 14);
    Skylight(s, 84, 70, 114, 76, 14);
    // A wing with windows and the antenna mast.
    Plate(s, Rectangle(8, 94, 80, 122, 3), kWhiteWall * 0.94f, 10, 2);
    for (float x = 14; x < 76; x += 10) Skylight(s, x, 100, x + 6, 116, 10);
    // The mast stands on the pad beside the wing. Its height of 40 is repeated as the lamp's `on`.
    s.Paint(Circle({100, 106}, 3), {kSteel, 0.6f}, {40, 1, Rise::Round});
    Lamp(s, {100, 106}, Bytes(255, 60, 40), 40);
    s.Paint(Circle({100, 46}, 11), {Bytes(200, 200, 196), 0.6f}, {18, 8, Rise::Round});
    return s;
}

ReliefSprite RadarCentre() {
    ReliefSprite s(128, 128, SeedOf("Radarzentrale"));
    Foundation(s);
    // The control building (an L round the dish's quarter) and the masts.
    Plate(s, Rectangle(6, 6, 122, 58, 3), Bytes(168, 170, 162), 16, 2.5f);
    // The two arms meet at y 58 and differ in height, 16 and 12, so skylights and vents take the
    // value of the arm they stand on.
    Plate(s, Rectangle(6, 58, 58, 122, 3), Bytes(168, 170, 162), 12, 2.5f);
    Skylight(s, 12, 14, 56, 20, 16);
    for (Vec2 v : {Vec2{76, 30}, Vec2{96, 30}}) Vent(s, v, 4, 16);
    for (float y = 68; y < 118; y += 12) Skylight(s, 14, y, 50, y + 4, 12);
    s.Paint(Circle({112, 18}, 2.5f), {kSteel, 0.6f}, {44, 1, Rise::Round});
    Lamp(s, {112, 18}, Bytes(255, 60, 40), 44);
    // The turntable the dish stands on, in the bottom-right quarter.
    s.Paint(Circle({96, 96}, 28), {kSteelDark, 0.3f}, {8, 3, Rise::Flat});
    // (96, 96) is the middle of the bottom-right cell and matches (32, 32) in the dish's own 64
    // pixel picture; both centres must stay in step for the dish to turn on its table.
    s.Paint(Ring({96, 96}, 22, 1.5f), {kWorkYellow, 0.3f}, {0.5f, 0.5f, Rise::Flat, true});
    s.Paint(Circle({96, 96}, 8), {kSteel, 0.5f}, {14, 3, Rise::Round});
    return s;
}

ReliefSprite RadarDish() {
    // The dish is a picture of its own, one cell in size, without a foundation.
    ReliefSprite s(64, 64, SeedOf("Radarzentrale("));
    // A bowl: its rim stands higher than its middle, so its inside is lit on the far side.
    s.PaintSurface(
        Circle({32, 32}, 30), [](Vec2) { return Bytes(214, 216, 212); },
        [](Vec2 p) {
            // Distance from the middle as a share of the radius. Squared, it curves the bowl: 10
            // in the middle, 12 halfway, 18 at the edge.
            float d = Length(p - Vec2{32, 32}) / 30;
            return 10 + 8 * d * d;
        },
        0.6f);
    for (int k = 0; k < 8; ++k)
        Seam(s, Vec2{32, 32} + Direction(k * 45.0f) * 6, Vec2{32, 32} + Direction(k * 45.0f) * 29);
    // The rim at 19 lies just above the bowl's edge at 18 and reaches out to 30.7, still inside
    // the picture.
    s.Paint(Ring({32, 32}, 29.5f, 1.2f), {kSteel, 0.6f}, {19, 1, Rise::Round});
    // Three struts, 120 degrees apart, run from near the rim to the middle; the hub painted after
    // them at 24 hides where they meet.
    for (int k = 0; k < 3; ++k)
        s.Paint(Capsule(Vec2{32, 32} + Direction(k * 120.0f + 30) * 27, {32, 32}, 1.1f), {kSteelDark, 0.5f},
                {20, 1, Rise::Round});
    s.Paint(Circle({32, 32}, 4), {kSteelDark, 0.5f}, {24, 2, Rise::Round});
    Lamp(s, {32, 32}, Bytes(255, 80, 40), 24);
    return s;
}

ReliefSprite RepairWorks() {
    ReliefSprite s(128, 128, SeedOf("Arzt"));
    Foundation(s);
    // This roof is 16 high, but the red cross needs no number for it because its bars add to what
    // lies below.
    Plate(s, Rectangle(8, 8, 74, 74, 4), kWhiteWall, 16, 2.5f);
    // The red cross on the roof.
    for (const Shape& bar : {Rectangle(34, 18, 48, 64, 1), Rectangle(18, 34, 64, 48, 1)})
        s.Paint(bar, {Bytes(206, 36, 36), 0.3f}, {0.5f, 0.5f, Rise::Flat, true});
    Plate(s, Rectangle(78, 8, 120, 56, 3), kConcrete, 12, 2);
    for (Vec2 v : {Vec2{90, 22}, Vec2{108, 22}, Vec2{90, 42}, Vec2{108, 42}}) Vent(s, v, 4, 12);
    // The repair bay with two service arms and green ready lights.
    Plate(s, Rectangle(68, 68, 124, 124, 2), Bytes(110, 118, 112), 1, 1, true);
    HazardStripes(s, Rectangle(66, 64, 126, 68), 3.5f);
    // Each pair is an arm's base and its tip. Painting base, arm and tip in that order, each
    // higher than the last, lets the later part cover the joint.
    for (auto [root, tip] :
         {std::pair{Vec2{70, 86}, Vec2{90, 96}}, std::pair{Vec2{122, 106}, Vec2{104, 98}}}) {
        s.Paint(Circle(root, 4), {kSteelDark, 0.4f}, {10, 2, Rise::Round});
        s.Paint(Capsule(root, tip, 2.2f), {kWorkYellow, 0.3f}, {14, 1.5f, Rise::Round});
        s.Paint(Circle(tip, 2.5f), {kSteel, 0.5f}, {15, 1, Rise::Round});
    }
    // Three corners of the bay get a lamp; the fourth lies against the hall.
    for (Vec2 l : {Vec2{72, 120}, Vec2{120, 120}, Vec2{120, 72}}) Lamp(s, l, Bytes(80, 255, 110), 3);
    Plate(s, Rectangle(8, 80, 60, 122, 3), kWhiteWall * 0.95f, 10, 2);
    Skylight(s, 14, 88, 54, 92, 10);
    return s;
}

ReliefSprite Tower(Weapon w) {
    // The weapon is added to the seed so that the three towers do not share one noise pattern.
    ReliefSprite s(64, 64, SeedOf("Wachturm") + static_cast<uint32_t>(w));
    // A round base takes the place of the square pad, whose corners would show when the tower
    // turns.
    s.Paint(Circle({32, 32}, 29), {kConcreteDark, 0.15f, 0.08f}, {6, 4, Rise::Round});
    for (int k = 0; k < 8; ++k)
        Seam(s, Vec2{32, 32} + Direction(k * 45.0f + 22.5f) * 22,
             Vec2{32, 32} + Direction(k * 45.0f + 22.5f) * 28);
    Turret(s, {30, 32}, 15, Bytes(132, 130, 116), 8);
    // The head is painted after the turret and starts to the right of its centre, which gives the
    // picture its direction.
    WeaponHead(s, w, {36, 32}, 27, w == Weapon::Rockets ? 1.3f : 1.35f, 15);
    return s;
}

ReliefSprite Draw(std::string_view name) {
    // Built on the first call; C++ makes that initialisation happen once even when several threads
    // arrive together. std::less<> lets find take a string_view without making a string. The name
    // must be one of these keys, since the result of find is used directly.
    static const std::map<std::string, std::function<ReliefSprite()>, std::less<>> kDrawings = {
        {"Kugel-Wachturm", [] { return Tower(Weapon::Cannon); }},
        {"Raketen-Wachturm", [] { return Tower(Weapon::Rockets); }},
        {"Ionen-Wachturm", [] { return Tower(Weapon::Ion); }},
        {"Solarzelle", [] { return SolarCell(false); }},
        {"Verb_Solarzelle", [] { return SolarCell(true); }},
        {"kleine-Fabrik", WorkVehicleFactory},
        {"Kaserne", Barracks},
        {"Speeder-Fabrik", SpeederFactory},
        {"Quad-Fabrik", QuadFactory},
        {"Panzer-Fabrik", TankFactory},
        {"Roboter-Fabrik", RobotFactory},
        {"Gleiter-Fabrik", GliderFactory},
        {"Verbrennungsanlage", Incinerator},
        {"Forschungslabor", ResearchLab},
        {"Radarzentrale", RadarCentre},
        {"Radarzentrale(", RadarDish},
        {"Arzt", RepairWorks},
    };
    return kDrawings.find(name)->second();
}

// Draw is what fills this store; the references handed out by BuildingRelief come from it.
DrawnOnce<ReliefSprite> drawn(Draw);

}  // namespace

// Hands out a reference, so callers that need their own relief to paint on must copy it.
const ReliefSprite& BuildingRelief(std::string_view name) {
    return drawn.Get(name);
}

void AddBuildings(Catalogue& c) {
    // Only queues the jobs: nothing is drawn until a job's make runs, which happens on the worker
    // threads in main. Each lambda keeps just the pointer to its name, which is valid because
    // string literals live as long as the program. A name added here also needs its entry in Draw.
    for (const char* name : {"Kugel-Wachturm", "Raketen-Wachturm", "Ionen-Wachturm", "Solarzelle",
                             "kleine-Fabrik", "Kaserne", "Speeder-Fabrik", "Quad-Fabrik", "Panzer-Fabrik",
                             "Roboter-Fabrik", "Gleiter-Fabrik", "Verbrennungsanlage", "Forschungslabor",
                             "Radarzentrale", "Arzt", "Verb_Solarzelle", "Radarzentrale("})
        c.push_back({Root::Daten, std::string("BMP\\O\\") + name + ".bmp",
                     [name] { return BuildingRelief(name).Lit().Keyed(); }});
    // The start point: loaded, never drawn.
    c.push_back({Root::Daten, "BMP\\O\\leer.bmp", [] { return rt::Image(64, 64, rt::Argb(0, 0, 0)); }});
}

}  // namespace pictures
