// Units seen from above, facing right (east), centred in their pictures, the muzzle at the right edge:
// vehicles 64 pixels (drawn one cell wide), infantry 32. Each family has its own build so it reads at a
// glance: wheels and a boom for the construction vehicle, a drum and a hopper for the harvester, tracks
// and a turret for tanks, big wheels for quads, a dart for speeders, legs for robots, wings for gliders.

#include <functional>
#include <string>

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/noise.h"
#include "tools/datagen_pictures/pictures/machine_parts.h"
#include "tools/datagen_pictures/pictures/palette.h"

namespace pictures {
namespace {

// Lit turns the painted relief into a shaded canvas and Keyed makes the final image from it. The
// builders below end here, so a change reaches the whole set, and tests hold the result to showing
// no pixel whose brightest channel is under 8.
rt::Image Finish(const ReliefSprite& s) {
    return s.Lit().Keyed();
}

// The seed comes from a fixed name, not from a clock or counter, because the determinism test
// compares whole files byte by byte between runs.
rt::Image ConstructionVehicle() {
    ReliefSprite s(64, 64, SeedOf("Bagger"));
    // The wheel lines y 13 and 51 are the ones on which tracks.cpp lays the "Bagger =" prints.
    // Move both together, or the marks no longer run under the wheels.
    for (Vec2 c : {Vec2{17, 13}, Vec2{17, 51}, Vec2{45, 13}, Vec2{45, 51}}) Tyre(s, c, 13, 8);
    Plate(s, Box({31, 32}, {22, 15}, 0, 3), kWorkYellow, 8, 2.5f);
    // The box above is given as centre and half size, so the hull starts at x 31 - 22 = 9, which
    // is where the stripes start too.
    HazardStripes(s, Rectangle(9, 19, 13, 45), 0.5f);
    for (float y : {22.0f, 26.0f, 30.0f}) Seam(s, {15, y}, {22, y});
    // The turning upper body: counterweight, cab and the boom with its hammer.
    Plate(s, Circle({30, 33}, 12), kSteelDark, 11, 2);
    Plate(s, Box({20, 33}, {4, 9}, 0, 2), kWorkYellow * 0.9f, 13, 2);
    // The cab spans y 20 to 30 and the boom, 3.2 to either side of y 36, starts at 32.8, so the
    // two stay clear of each other.
    Plate(s, Box({32, 25}, {7, 5}, 0, 1.5f), kWorkYellow, 15, 1.5f);
    Glass(s, Box({36, 25}, {3, 4}, 0, 1), 15.5f);
    s.Paint(Capsule({30, 36}, {54, 36}, 3.2f), {kWorkYellow, 0.3f}, {16, 2, Rise::Round});
    s.Paint(Capsule({38, 36}, {52, 36}, 1.2f), {kSteelDark, 0.4f}, {1.2f, 1, Rise::Round, true});
    s.Paint(Box({57, 36}, {4, 5.5f}, 0, 1), {kSteel, 0.5f}, {14, 1.5f, Rise::Round});
    // Three teeth spaced evenly about the boom's axis at y 36. They span x 60.5 to 63.5, which
    // overlaps the hammer's end at 61 and still fits the 64 pixel picture.
    for (float y : {32.0f, 36.0f, 40.0f})
        s.Paint(Box({62, y}, {1.5f, 1}, 0, 0.5f), {kSteel * 1.1f, 0.6f}, {12, 1, Rise::Round});
    return Finish(s);
}

// Built from the wheels up, then from the rear forward. The six tyres sit on y 9 and 55, the same
// lines as the "Sammler =" prints.
rt::Image Harvester() {
    ReliefSprite s(64, 64, SeedOf("Sammler"));
    for (float x : {14.0f, 30.0f, 46.0f})
        for (float y : {9.0f, 55.0f}) Tyre(s, {x, y}, 13, 9);
    Rgb body = Bytes(206, 146, 46);
    Plate(s, Box({30, 32}, {24, 19}, 0, 3), body, 10, 2.5f);
    // The hopper, open at the top and heaped with spice.
    Plate(s, Rectangle(8, 18, 38, 46, 2), kSteelDark, -4, 1.5f, true);
    // The heap is inset 2 pixels from the hopper's rectangle on all four sides, leaving a dark
    // rim. Its colour comes from a function of position instead of one flat material.
    s.Paint(
        Rectangle(10, 20, 36, 44, 2),
        [](Vec2 p) {
            // The noise is centred on an even mix and clamped at both ends: a value of 0.3 gives a
            // weight of 0.8, while 0.7 would give 1.2 and is cut to 1.
            float n = Fbm(p.x / 3, p.y / 3, 0, 2, 77);
            return Mix(kSpice, Bytes(240, 130, 60), Clamp01(0.5f + n));
        },
        {2.5f, 6, Rise::Round, true}, 0.1f);
    s.Glow(Rectangle(12, 24, 34, 40, 4), Bytes(60, 20, 0), 0.5f);
    // Cab on the front left, pipes to the drum.
    Plate(s, Box({45, 19}, {6, 5}, 0, 1.5f), body * 0.95f, 15, 1.5f);
    Glass(s, Box({49, 19}, {2.5f, 4}, 0, 1), 15.5f);
    s.Paint(Capsule({40, 32}, {52, 32}, 2.2f), {kSteel, 0.4f}, {13, 1.5f, Rise::Round});
    // The intake drum across the whole front, with its spiral blades and teeth.
    s.Paint(Box({57, 32}, {4, 25}, 0, 2), {kSteel, 0.45f}, {11, 3.5f, Rise::Round});
    // The seams slant, ending 3 pixels further down than they start. The last starts at y 54 and
    // ends at 57, exactly the drum's lower edge (32 + 25), so raising the limit would run a seam
    // off the drum.
    for (float y = 10; y < 56; y += 4) Seam(s, {54, y}, {60, y + 3});
    for (float y = 9; y < 57; y += 5)
        s.Paint(Box({62, y}, {1.5f, 1.2f}, 0, 0.4f), {kSteel * 1.15f, 0.6f}, {9, 1, Rise::Round});
    return Finish(s);
}

// A soldier seen from above: shoulders across, the helmet in the middle, both arms reaching forward to
// the weapon.
struct Soldier {
    Rgb uniform, helmet;
};
// Common base for the four infantry pictures, in coordinates of a 32 pixel sprite. It neither
// creates nor finishes the sprite: the caller draws the soldier first, adds weapon and gear, then
// calls Finish.
void DrawSoldier(ReliefSprite& s, Soldier look) {
    s.Paint(Box({9.5f, 16}, {3, 5.5f}, 0, 1.5f), {look.uniform * 0.78f, 0.1f},
            {6, 1.5f, Rise::Round});  // pack
    s.Paint(Ellipse({14.5f, 16}, 5.5f, 9.5f), {look.uniform, 0.15f, 0.08f}, {7, 3, Rise::Round});
    // The two arms end at y 17.5 and 20.5, on either side of y 19, where the rifle and the laser
    // lie. Shift those weapons and the hands no longer hold them.
    s.Paint(Capsule({15, 8}, {23, 17.5f}, 1.9f), {look.uniform * 0.92f, 0.15f}, {8, 1.4f, Rise::Round});
    s.Paint(Capsule({15, 24}, {21, 20.5f}, 1.9f), {look.uniform * 0.92f, 0.15f}, {8, 1.4f, Rise::Round});
    s.Paint(Circle({15.5f, 16}, 4.6f), {look.helmet, 0.35f, 0.05f}, {10, 3, Rise::Round});
}

rt::Image Rifleman() {
    ReliefSprite s(32, 32, SeedOf("Infanterie"));
    // The same two colours as the rocket trooper, so the weapon alone tells these two apart.
    DrawSoldier(s, {Bytes(124, 120, 84), Bytes(92, 98, 62)});
    s.Paint(Capsule({17, 19}, {30, 19}, 1.2f), {Bytes(54, 48, 42), 0.4f}, {9, 0.8f, Rise::Round});
    return Finish(s);
}

rt::Image RocketTrooper() {
    ReliefSprite s(32, 32, SeedOf("Panzerfaust"));
    DrawSoldier(s, {Bytes(124, 120, 84), Bytes(92, 98, 62)});
    // The tube lies at y 21, over the right shoulder, and is given height 11 against the helmet's
    // 10. It begins at x 3, behind the soldier's back, where the rifle begins at the hands.
    s.Paint(Capsule({5, 21}, {27, 21}, 2.0f), {Bytes(96, 104, 72), 0.3f}, {11, 1.5f, Rise::Round});
    s.Paint(Circle({28, 21}, 1.8f), {Bytes(40, 36, 32), 0.2f}, {11, 1, Rise::Round});
    s.Paint(Circle({26, 21}, 1.2f), {Bytes(200, 60, 40), 0.4f}, {1, 0.5f, Rise::Round, true});
    return Finish(s);
}

rt::Image LaserTrooper() {
    ReliefSprite s(32, 32, SeedOf("Lasertrup"));
    DrawSoldier(s, {Bytes(176, 180, 186), Bytes(204, 208, 214)});
    // The helmet's front edge is at x 15.5 + 4.6 = 20.1, so this strip from 17.5 to 19.5 sits just
    // inside it, on the side the soldier faces.
    s.Glow(Box({18.5f, 16}, {1, 2.5f}, 0, 0.8f), Bytes(60, 160, 255), 0.7f);  // visor
    s.Paint(Capsule({17, 19}, {28, 19}, 1.3f), {Bytes(200, 200, 204), 0.6f}, {9.5f, 1, Rise::Round});
    s.Glow(Circle({28.5f, 19}, 1.3f), kLaserRed, 0.9f);
    return Finish(s);
}

rt::Image Engineer() {
    ReliefSprite s(32, 32, SeedOf("Pionier"));
    DrawSoldier(s, {Bytes(96, 110, 130), Bytes(236, 168, 40)});
    // Goes over the pack DrawSoldier has already painted, larger (y 10 to 22 against 10.5 to 21.5)
    // and higher (8 against 6), so it must come after that call.
    s.Paint(Box({8.5f, 16}, {3.5f, 6}, 0, 1.5f), {Bytes(110, 100, 80), 0.2f},
            {8, 1.5f, Rise::Round});  // tool pack
    s.Paint(Capsule({7, 12}, {7, 20}, 0.7f), {kSteel, 0.6f}, {1, 0.5f, Rise::Round, true});
    s.Paint(Capsule({18, 20}, {26, 20}, 1.1f), {kSteel, 0.6f}, {9, 1, Rise::Round});  // probe
    s.Paint(Circle({26.5f, 20}, 1.8f), {kWorkYellow, 0.5f}, {9.5f, 1, Rise::Round});
    return Finish(s);
}

rt::Image Speeder(Weapon w) {
    // Adding the weapon's number gives the variants of one family different seeds. Renumbering the
    // Weapon enum therefore shifts the seeds of existing pictures; the quad, tank, robot and
    // glider do the same.
    ReliefSprite s(64, 64, SeedOf("Speeder") + static_cast<uint32_t>(w));
    Rgb body = Bytes(188, 180, 156);
    // The engine pods lie on y 19 and 45, the lines of the "Speeder =" prints. With radius 4.2
    // they reach y 14.8, so they show beside the hull, whose widest point is y 18.
    for (float y : {19.0f, 45.0f}) {
        s.Paint(Capsule({9, y}, {30, y}, 4.2f), {kSteelDark, 0.3f}, {6, 2, Rise::Round});
        Thruster(s, {8, y}, 3.4f, kFlame);
    }
    // The outline is mirrored about y 32: paired corners add up to 64, as 23 and 41 or 18 and 46
    // do. Change corners in pairs to keep the nose straight.
    Shape hull = Polygon({{60, 32}, {44, 23}, {24, 18}, {12, 22}, {12, 42}, {24, 46}, {44, 41}});
    Plate(s, hull, body, 8, 3.5f);
    s.Paint(Polygon({{58, 32}, {44, 29}, {16, 29}, {16, 35}, {44, 35}}), {body * 1.12f, 0.3f},
            {1, 1, Rise::Round, true});
    Seam(s, {24, 19}, {40, 24});
    Seam(s, {24, 45}, {40, 40});
    Glass(s, Ellipse({30, 32}, 7, 4), 11);
    WeaponHead(s, w, {42, 32}, 19, 0.85f, 8);
    return Finish(s);
}

rt::Image Quad(Weapon w) {
    ReliefSprite s(64, 64, SeedOf("Quad") + static_cast<uint32_t>(w));
    // The axles go in before tyres and body. They run from y 14 to 50, ending 2 pixels short of
    // the tyre centres at 12 and 52, so their ends are hidden under the wheels.
    for (float x : {16.0f, 46.0f})
        s.Paint(Capsule({x, 14}, {x, 50}, 1.8f), {kSteelDark, 0.3f}, {5, 1, Rise::Round});
    for (Vec2 c : {Vec2{16, 12}, Vec2{16, 52}, Vec2{46, 12}, Vec2{46, 52}}) Tyre(s, c, 15, 10);
    Rgb body = Bytes(164, 150, 112);
    Plate(s, Box({31, 32}, {20, 13}, 0, 4), body, 8, 3);
    Plate(s, Box({20, 32}, {5, 7}, 0, 2), kSteelDark, 11, 1.5f);
    for (float y : {27.0f, 32.0f, 37.0f}) Seam(s, {8, y}, {12, y});
    s.Paint(Circle({33, 32}, 7), {kSteel, 0.3f}, {11, 2, Rise::Round});
    WeaponHead(s, w, {33, 32}, 27, 1.25f, 11);
    return Finish(s);
}

rt::Image Tank(Weapon w) {
    ReliefSprite s(64, 64, SeedOf("Panzer") + static_cast<uint32_t>(w));
    TrackBand(s, 4, 60, 12.5f, 12);
    TrackBand(s, 4, 60, 51.5f, 12);
    Rgb body = Bytes(120, 124, 98);
    // Fenders over the inner halves of the tracks, then the hull with its sloped front.
    for (float y : {16.0f, 48.0f}) Plate(s, Box({31, y}, {27, 3}, 0, 1), body * 0.9f, 8, 1);
    Plate(s, Polygon({{5, 18}, {52, 18}, {60, 24}, {60, 40}, {52, 46}, {5, 46}}), body, 9, 2.5f);
    for (float y : {24.0f, 28.0f, 36.0f, 40.0f}) Seam(s, {7, y}, {15, y});
    Turret(s, {30, 32}, 12, body * 1.08f, 9);
    // The weapon is mounted 7 pixels ahead of the turret's centre at x 30, and comes after the
    // turret so that it lies on top.
    WeaponHead(s, w, {37, 32}, 26, 1.15f, 14);
    return Finish(s);
}

rt::Image Robot(Weapon w) {
    ReliefSprite s(64, 64, SeedOf("Roboter") + static_cast<uint32_t>(w));
    Rgb armour = Bytes(118, 126, 138);
    // Mid-stride: one foot ahead of the body, the other behind.
    for (auto [hip, foot] : {std::pair{Vec2{34, 27}, Vec2{49, 25}}, std::pair{Vec2{26, 37}, Vec2{13, 39}}}) {
        // Feet stand at y 25 and 39, the lines of the "Roboter =" footprints. The legs come before
        // the torso, which covers their upper ends at the hips.
        s.Paint(Capsule(hip, foot, 3.4f), {kSteelDark, 0.4f}, {8, 2, Rise::Round});
        s.Paint(Ellipse(foot, 7, 5), {Bytes(74, 78, 84), 0.3f}, {5, 2, Rise::Round});
        // The toes are offset to the right of either foot, since both feet point the way the robot
        // walks, including the one trailing behind.
        for (float dy : {-2.5f, 2.5f})
            s.Paint(Box(foot + Vec2{6.5f, dy}, {2, 1.2f}, 0, 0.5f), {kSteel, 0.5f}, {5, 1, Rise::Round});
    }
    Plate(s, Box({30, 32}, {11, 12}, 0, 4), armour, 16, 3);
    Plate(s, Box({33, 32}, {5, 7}, 0, 2), armour * 1.1f, 2, 1.5f, true);
    Glass(s, Box({40, 32}, {1.6f, 4.5f}, 0, 1), 18);
    // The shoulder pods reach 5 pixels from their centres, so they touch the torso exactly at y 20
    // and 44. The weapon is drawn twice, once per pod.
    for (float y : {15.0f, 49.0f}) {
        s.Paint(Box({30, y}, {8, 5}, 0, 2), {armour * 0.92f, 0.4f}, {17, 2, Rise::Round});
        WeaponHead(s, w, {35, y}, 24, 1.15f, 16);
    }
    return Finish(s);
}

rt::Image Glider(Weapon w) {
    ReliefSprite s(64, 64, SeedOf("Gleiter") + static_cast<uint32_t>(w));
    Rgb skin = Bytes(164, 174, 182);
    // Corners run once around the outline and mirror about y 32, so the last four repeat the first
    // four in reverse order with y replaced by 64 - y.
    Shape wings = Polygon({{44, 29}, {22, 4}, {13, 6}, {20, 29}, {20, 35}, {13, 58}, {22, 60}, {44, 35}});
    Plate(s, wings, skin * 0.92f, 9, 2.5f);
    Seam(s, {22, 9}, {36, 27});
    Seam(s, {22, 55}, {36, 37});
    for (float y : {26.0f, 38.0f})
        s.Paint(Polygon({{16, y}, {8, y + (y < 32 ? -5.0f : 5.0f)}, {6, y}, {10, y}}), {skin, 0.3f},
                {11, 1, Rise::Flat});
    s.Paint(Capsule({8, 32}, {56, 32}, 5), {skin, 0.45f, 0.04f}, {12, 4, Rise::Round});
    Glass(s, Ellipse({46, 32}, 6, 3), 14);
    Thruster(s, {7, 32}, 3.5f, kFlame);
    // Placement depends on the weapon: rockets lie along the wings, plasma heads sit near the wing
    // tips, and anything else takes the single mount at the nose.
    switch (w) {
        case Weapon::Rockets:
            for (float y : {14.0f, 50.0f}) {
                // Drawn by hand instead of through WeaponHead. At y 14 the wing's front edge is
                // near x 30.8 and the rocket reaches 35.8, so its red tip shows ahead of the wing.
                s.Paint(Capsule({22, y}, {34, y}, 1.8f), {Bytes(226, 222, 210), 0.4f},
                        {11, 1.5f, Rise::Round});
                s.Paint(Circle({34, y}, 1.4f), {Bytes(200, 50, 36), 0.4f}, {11.5f, 1, Rise::Round});
            }
            break;
        case Weapon::Plasma:
            for (float y : {9.0f, 55.0f}) WeaponHead(s, w, {15, y}, 14, 1.0f, 9);
            break;
        // Of the gliders registered below only the ion one lands here, but a new weapon would as
        // well, without a compile error.
        default:
            WeaponHead(s, w, {50, 32}, 13, 0.8f, 12);
            break;
    }
    return Finish(s);
}

}  // namespace

// Hands over drawing functions without calling them. The lambdas fix the weapon for families that
// take one; nothing ties that argument to the name beside it, so keep the two in step.
void AddUnits(Catalogue& c) {
    const struct {
        const char* name;
        std::function<rt::Image()> draw;
    } units[] = {
        {"Bagger", ConstructionVehicle},
        {"Sammler", Harvester},
        {"Infanterie", Rifleman},
        {"Panzerfaust", RocketTrooper},
        {"Lasertrup", LaserTrooper},
        {"Pionier", Engineer},
        {"MG-Speeder", [] { return Speeder(Weapon::MG); }},
        {"Laser-Speeder", [] { return Speeder(Weapon::Laser); }},
        {"Ionen-Speeder", [] { return Speeder(Weapon::Ion); }},
        {"Kugel-Quad", [] { return Quad(Weapon::Cannon); }},
        {"Raketen-Quad", [] { return Quad(Weapon::Rockets); }},
        {"Plasma-Quad", [] { return Quad(Weapon::Plasma); }},
        {"Kugel-Panzer", [] { return Tank(Weapon::Cannon); }},
        {"Laser-Panzer", [] { return Tank(Weapon::Laser); }},
        {"Raketen-Panzer", [] { return Tank(Weapon::Rockets); }},
        {"MG-Roboter", [] { return Robot(Weapon::MG); }},
        {"Plasma-Roboter", [] { return Robot(Weapon::Plasma); }},
        {"Ionen-Roboter", [] { return Robot(Weapon::Ion); }},
        {"Raketen-Gleiter", [] { return Glider(Weapon::Rockets); }},
        {"Plasma-Gleiter", [] { return Glider(Weapon::Plasma); }},
        {"Ionen-Gleiter", [] { return Glider(Weapon::Ion); }},
    };
    // The name becomes the file name and must match expected_pictures.cpp letter for letter: the
    // installation test compares the whole set of paths, so a new row needs an entry there and a
    // new total.
    for (const auto& u : units) c.push_back({Root::Daten, std::string("BMP\\E\\") + u.name + ".bmp", u.draw});
}

}  // namespace pictures
