/*
 * Builds complete maps in code: ground, objects, mission texts and script. Each map function draws
 * its ground with a GroundPainter, places objects on a fresh map with AddObject and hands both to
 * Finish, which paints the ground into the map and adds texts and script. Objects are placed
 * before the goals are written, because some goals name an object by the number AddObject
 * returned. Where shapes overlap, the higher layer wins: 0 for desert everywhere, 1 for sand and
 * dunes, 2 for rock and spice, 3 for building ground, 4 for passages through rock.
 */
#include "tools/mapmaker/shipped_maps.h"

#include "tools/mapmaker/ground_painter.h"
#include "tools/mapmaker/map_builder.h"

namespace mapmaker {
namespace {

using mapfile::MapFile;

// Unit and building types placed on the maps.
enum : int32_t {
    // The values are the item numbers that AddObject puts into the map's object lines, so they
    // have to agree with the numbers the game uses for these types.
    kWall = 1000,
    kGunTower = 1052,
    kRocketTower = 1054,
    kSolarCell = 1100,
    kVehicleFactory = 1200,
    kBarracks = 1210,
    kQuadFactory = 1230,
    kTankFactory = 1240,
    kIncinerator = 1300,
    kLaboratory = 1400,
    kRadar = 1410,
    kConstructionVehicle = 2001,
    kHarvester = 2002,
    kInfantry = 2101,
    kBazooka = 2102,
    kEngineer = 2107,
    kMgSpeeder = 2201,
    kGunQuad = 2302,
    kRocketQuad = 2304,
    kGunTank = 2402,
    kRocketTank = 2404,
    kPlasmaRobot = 2505,
};

// A base: its start cell. The construction vehicle stands one cell right and down of it.
struct Start {
    // Cell coordinates with y growing downwards: in Landung the base at y = 58 is the southern one
    // and the enemy at y = 16 the northern one.
    int32_t x, y;
};

// The Erde box that holds every site that the computer player looks at around its construction vehicle.
constexpr int32_t kPlateauBelow = 8;  // vertices left of and above the start
// Vertices right of and below the start. With 8 on the other side the box is 20 vertices wide and
// its centre lies at start + 1.5, not on the start itself.
constexpr int32_t kPlateauAbove = 11;

// The start of the base whose plateau the turns of the ground bring onto the plateau of s.
Start Turned(Start s, int32_t size, int32_t quarterTurns) {
    // A quarter turn takes vertex (x, y) to (size - 1 - y, x). The box spans -8 to +11 around its
    // start, so the turned box begins 3 vertices earlier than a turned start would suggest, hence
    // the extra 3. With size 64, {13, 13} becomes {47, 13} and after a second turn {47, 47}; its
    // box 39..58 is the mirror image of 5..24. Both new coordinates are computed from the old s
    // before the assignment.
    for (int32_t i = 0; i < quarterTurns; ++i) s = {size - 1 - (kPlateauAbove - kPlateauBelow) - s.y, s.x};
    return s;
}

// The building ground of a base: the box, and a rough rim around it.
void Plateau(GroundPainter& g, Start s, double rimRadius = 15) {
    // The box is drawn without roughness, so the building sites stay whole, and layer 3 keeps rock
    // and spice of layer 2 from cutting into it.
    g.Box(kErde, 3, s.x - kPlateauBelow, s.y - kPlateauBelow, s.x + kPlateauAbove, s.y + kPlateauAbove);
    // The centre is that of the box. The box corners are about 13.4 away from it, so a rim of
    // radius 13 shows along the sides, while 15 also reaches past the corners.
    g.Disc(kErde, 3, {s.x + 1.5, s.y + 1.5}, rimRadius, 2.5);
}

// A spice field in a basin of sand, so that no other ground touches it.
void SpiceField(GroundPainter& g, Vec centre, double radius) {
    // The basin reaches 3.5 further than the spice. Spice that touches another kind of ground
    // gives way to sand, so without the basin a field beside Wueste would lose its edge.
    g.Disc(kSand, 1, centre, radius + 3.5, 1.5);
    g.Disc(kSpice, 2, centre, radius, 1.5);
}

// Start point, construction vehicle and two infantry.
void StartForces(MapFile& m, int32_t player, Start s) {
    // The vehicle must stand at start + 1 on both axes, because the plateau is laid out around
    // that cell. The infantry stand on two other cells, as no two objects may share one.
    AddObject(m, kStartPoint, s.x, s.y, player);
    AddObject(m, kConstructionVehicle, s.x + 1, s.y + 1, player);
    AddObject(m, kInfantry, s.x - 1, s.y + 2, player);
    AddObject(m, kInfantry, s.x + 2, s.y - 1, player);
}

// Takes the map by value: callers move theirs in and must not use it afterwards. The ground is
// painted here, so objects are placed on a map that is still bare, and nothing at that point tells
// whether their ground suits them.
MapFile Finish(const GroundPainter& g, std::string task, std::vector<std::string> background,
               const std::vector<PlayerGoals>& goals, MapFile objects) {
    MapFile m = std::move(objects);
    g.Paint(m);
    m.TaskText = {std::move(task)};
    m.BackgroundText = std::move(background);
    m.Script = TaskScript(goals);
    return m;
}

// Each player wins when all others are gone and loses when he is gone himself.
std::vector<PlayerGoals> LastOneStanding(int32_t players, int32_t money) {
    std::vector<PlayerGoals> goals;
    for (int32_t p = 1; p <= players; ++p) {
        std::vector<std::vector<std::string>> others;
        // Player 1 is the human, all others are computer players. With two players the single
        // condition stands alone; from three on the conditions are joined by AllOf, so player 1 of
        // three wins when 2 and 3 are both gone.
        for (int32_t q = 1; q <= players; ++q)
            if (q != p) others.push_back(Delete(q));
        goals.push_back({p, p == 1 ? kHumanMask : kComputerMask, money,
                         others.size() == 1 ? others[0] : AllOf(others), Delete(p)});
    }
    return goals;
}

// Square, since a quarter turn exchanges x and y. What no shape covers later stays sand.
MapFile Map(int32_t size) {
    return mapfile::NewMap(size, size);
}

// Two plateaus in opposite corners; between them a rock ridge with two passes, and spice on both sides.
MapFile Duenenpass() {
    constexpr int32_t kSize = 64;
    // Half repeats every shape turned by 180 degrees: what is drawn at (x, y) also appears at (63
    // - x, 63 - y). So the code below draws one half and the painter supplies player 2's plateau.
    GroundPainter g(kSize, kSize, Symmetry::Half);
    Start p1{13, 13};
    Plateau(g, p1);
    // The ridge follows the diagonal x + y = 63. This piece ends at (20, 43) and the next starts
    // at (27, 36), which leaves a pass about 10 long between the ends, less the thickness of the
    // rock. The second piece meets its own image in the centre (31.5, 31.5), and the turned gap is
    // the second pass.
    g.Stroke(kStein, 2, {3, 60}, {20, 43}, 1.6, 0.7);
    g.Stroke(kStein, 2, {27, 36}, {31.5, 31.5}, 1.6, 0.7);
    // Two fields on player 1's side become four: their images lie at (23, 54) and (54, 23), so
    // each base has one to either side.
    SpiceField(g, {40, 9}, 5.5);
    SpiceField(g, {9, 40}, 5.5);
    // Dunes on both sides of each pass.
    g.Disc(kWueste, 1, {19.5, 35.5}, 3, 1.5);
    // The middle of the pass is (23.5, 39.5); both dunes lie 4 vertices from it on each axis, one
    // on each side of the ridge.
    g.Disc(kWueste, 1, {27.5, 43.5}, 3, 1.5);

    MapFile m = Map(kSize);
    StartForces(m, 1, p1);
    // The start has to be turned just as the painter turns the ground, or the forces would miss
    // their plateau. Here it gives {47, 47}.
    StartForces(m, 2, Turned(p1, kSize, 2));
    // Umlauts are single bytes, not UTF-8. A literal is split after such an escape when the next
    // letter could be read as a hex digit: "\xFCber" would swallow the b and e, while "\xFCnen"
    // needs no split.
    return Finish(g, "Vernichte die feindliche Basis jenseits des Felsgrats.",
                  {"Zwei Plateaus aus fester Erde liegen sich in den D\xFCnen gegen\xFC"
                   "ber.",
                   "Ein Felsgrat trennt sie; nur zwei P\xE4sse f\xFChren hin\xFC"
                   "ber."},
                  LastOneStanding(2, 10000), std::move(m));
}

// Open desert with rock outcrops; spice fields in sand basins across the centre.
MapFile Wuestensturm() {
    constexpr int32_t kSize = 80;
    GroundPainter g(kSize, kSize, Symmetry::Half);
    Start p1{12, 38};
    // Layer 0 lies below everything else, so the whole map can be filled with Wueste and each
    // later shape still shows.
    g.Box(kWueste, 0, 0, 0, kSize - 1, kSize - 1);
    // Sand of radius 18 under a rim of radius 15 leaves a belt of roughly 3 vertices between the
    // Erde and the surrounding Wueste.
    g.Disc(kSand, 1, {p1.x + 0.5, p1.y + 0.5}, 18, 3);
    Plateau(g, p1);
    // This field lies on the turning point and is its own image. The next two are repeated at (39,
    // 64) and (55, 63), which makes five fields in all.
    SpiceField(g, {39.5, 39.5}, 7);
    SpiceField(g, {40, 15}, 6);
    SpiceField(g, {24, 16}, 4);
    g.Disc(kStein, 2, {28, 60}, 3, 1.2);
    g.Stroke(kStein, 2, {29, 29}, {33, 25}, 1.4, 0.6);
    g.Stroke(kSand, 1, {14, 60}, {34, 72}, 2.5, 1.5);

    MapFile m = Map(kSize);
    StartForces(m, 1, p1);
    StartForces(m, 2, Turned(p1, kSize, 2));
    return Finish(
        g, "Behaupte dich in der W\xFCste und vernichte den Gegner.",
        {"Eine offene W\xFCste voller Kakteen.", "Das Spice liegt in Sandmulden quer durch die Mitte."},
        LastOneStanding(2, 10000), std::move(m));
}

// A ring of rock around a spice basin, open towards each of three bases; spice between the bases.
MapFile Felsenring() {
    constexpr int32_t kSize = 96;
    // Three bases fit neither a half nor a quarter turn, so nothing is mirrored here and every
    // shape is placed by direction and distance from the centre.
    GroundPainter g(kSize, kSize, Symmetry::None);
    const Vec centre{47.5, 45};
    // Unit vectors to the three bases (90, 210 and 330 degrees) and between them (30, 150, 270).
    const Vec toBase[] = {{0, 1}, {-0.8660254037844386, -0.5}, {0.8660254037844386, -0.5}};
    // With y growing downwards, {0, 1} points south to player 1 and {0, -1} north. The directions
    // here lie 60 degrees from the neighbouring ones to the bases.
    const Vec between[] = {{0.8660254037844386, 0.5}, {-0.8660254037844386, 0.5}, {0, -1}};
    const Start starts[] = {{47, 78}, {15, 25}, {79, 25}};
    for (Start s : starts) Plateau(g, s, 13);
    g.Ring(kStein, 2, centre, 15, 1.8, 0.6);
    // Drawn without SpiceField: inside the ring the ground is already sand, and the spice at
    // radius 9.5 ends before the rock at radius 15.
    g.Disc(kSpice, 2, centre, 9.5, 1);
    // Each stroke runs from 12.5 to 18.5 and so crosses the ring at 15. Layer 4 puts its sand
    // above the rock of layer 2; on a lower layer than the rock the ring would stay closed. For
    // {0, 1} it goes from (47.5, 57.5) to (47.5, 63.5).
    for (Vec u : toBase)
        g.Stroke(kSand, 4, {centre.x + 12.5 * u.x, centre.y + 12.5 * u.y},
                 {centre.x + 18.5 * u.x, centre.y + 18.5 * u.y}, 2.6, 0.5);
    // The fields lie 32 from the centre, midway between two bases, and an outcrop at 21 stands
    // between each of them and the ring. For {0, -1} that is spice at (47.5, 13) and rock at
    // (47.5, 24).
    for (Vec u : between) {
        SpiceField(g, {centre.x + 32 * u.x, centre.y + 32 * u.y}, 6);
        g.Disc(kStein, 2, {centre.x + 21 * u.x, centre.y + 21 * u.y}, 2, 0.8);
    }
    g.Disc(kWueste, 1, {8, 88}, 7, 2.5);
    g.Disc(kWueste, 1, {87, 88}, 7, 2.5);
    g.Disc(kWueste, 1, {5, 5}, 5, 2);
    g.Disc(kWueste, 1, {90, 5}, 5, 2);

    MapFile m = Map(kSize);
    // The order of starts decides who sits where: player 1 south, 2 in the north-west, 3 in the
    // north-east.
    for (int32_t p = 1; p <= 3; ++p) StartForces(m, p, starts[p - 1]);
    return Finish(g, "Sichere das Spicebecken und vernichte beide Gegner.",
                  {"Ein Ring aus Fels umschlie\xDFt das reichste Spicebecken der Gegend.",
                   "Drei schmale Durchl\xE4sse f\xFChren hinein - einer vor jeder Basis."},
                  LastOneStanding(3, 10000), std::move(m));
}

// Four corner bases; wide spice fields in the middle behind a diamond of rock ridges.
MapFile Spicefelder() {
    constexpr int32_t kSize = 128;
    // Quarter repeats every shape at all four turns, so one base, one ridge and one set of fields
    // are enough. The central field and its ring are their own images.
    GroundPainter g(kSize, kSize, Symmetry::Quarter);
    Start p1{16, 16};
    Plateau(g, p1, 13);
    const Vec centre{63.5, 63.5};
    SpiceField(g, centre, 12);
    g.Ring(kWueste, 1, centre, 18.5, 1.5, 1);
    SpiceField(g, {63.5, 24}, 8);
    // These two lie on either side of the base in the corner. A quarter turn does not mirror
    // across the diagonal, so one of them would not produce the other.
    SpiceField(g, {41, 11}, 4.5);
    SpiceField(g, {11, 41}, 4.5);
    // One side of the diamond. Its end at (52, 40) faces the turned end at (75, 40), which leaves
    // a gap of about 23 vertices on each side of the centre.
    g.Stroke(kStein, 2, {40, 52}, {52, 40}, 1.6, 0.6);
    g.Disc(kWueste, 1, {63.5, 5}, 7, 2.5);
    g.Disc(kStein, 2, {36, 30}, 2.2, 1);

    MapFile m = Map(kSize);
    // p - 1 turns give {16, 16}, {108, 16}, {108, 108} and {16, 108}: the players follow each
    // other clockwise from the north-west.
    for (int32_t p = 1; p <= 4; ++p) StartForces(m, p, Turned(p1, kSize, p - 1));
    return Finish(g, "Halte die Spicefelder und vernichte alle drei Gegner.",
                  {"Vier H\xE4user, ein Tal voller Spice.",
                   "Felsgrate sch\xFCtzen die Mitte; dazwischen bleiben breite L\xFC"
                   "cken."},
                  LastOneStanding(4, 10000), std::move(m));
}

// The first mission: a small base in the south to hold, an enemy in the north across a ridge.
MapFile Landung() {
    constexpr int32_t kSize = 80;
    GroundPainter g(kSize, kSize, Symmetry::None);
    Start p1{39, 58}, p2{40, 16};
    Plateau(g, p1);
    Plateau(g, p2);
    // The two ridges end at x = 34 and x = 46, so the direct way between the bases leads through a
    // gap of about 12 vertices, less the thickness of the rock.
    g.Stroke(kStein, 2, {10, 37}, {34, 38}, 1.8, 0.8);
    g.Stroke(kStein, 2, {46, 38}, {70, 37}, 1.8, 0.8);
    SpiceField(g, {13, 47}, 6.5);
    SpiceField(g, {67, 47}, 6.5);
    SpiceField(g, {13, 25}, 6);
    SpiceField(g, {67, 25}, 6);
    g.Disc(kWueste, 1, {7, 74}, 7, 2.5);
    g.Disc(kWueste, 1, {73, 74}, 7, 2.5);
    g.Disc(kWueste, 1, {6, 5}, 6, 2.5);
    g.Disc(kWueste, 1, {74, 5}, 6, 2.5);
    g.Disc(kStein, 2, {24, 30}, 2.5, 1);
    g.Disc(kStein, 2, {60, 56}, 2, 1);

    MapFile m = Map(kSize);
    AddObject(m, kStartPoint, p1.x, p1.y, 1);
    AddObject(m, kConstructionVehicle, 40, 59, 1);
    // The number of the building is kept because the goals below refer to exactly this one: a
    // second factory would not make up for its loss.
    int32_t factory = AddObject(m, kVehicleFactory, 33, 51, 1);
    int32_t incinerator = AddObject(m, kIncinerator, 44, 50, 1);
    AddObject(m, kSolarCell, 33, 64, 1);
    AddObject(m, kSolarCell, 44, 64, 1);
    AddObject(m, kHarvester, 48, 57, 1);
    AddObject(m, kInfantry, 37, 61, 1);
    AddObject(m, kInfantry, 42, 61, 1);
    AddObject(m, kBazooka, 38, 55, 1);

    AddObject(m, kStartPoint, p2.x, p2.y, 2);
    AddObject(m, kConstructionVehicle, 41, 17, 2);
    AddObject(m, kSolarCell, 34, 11, 2);
    // The towers stand on row 27, whose cells have their lower corners on row 28, one past the box
    // of p2 (16 + 11 = 27). They rest on the rough rim, so a smaller rimRadius or more roughness
    // could take their ground away.
    AddObject(m, kGunTower, 36, 27, 2);
    AddObject(m, kGunTower, 46, 27, 2);
    AddObject(m, kInfantry, 39, 19, 2);
    AddObject(m, kInfantry, 43, 15, 2);

    // Player 1 loses when any one of the three conditions holds, even with a strong army left. The
    // computer player has no buildings to guard: it wins and loses by who is gone.
    return Finish(g, "Besiege den Feind, halte Fabrik und Verbrennungsanlage!",
                  {"Die Landung ist gegl\xFC"
                   "ckt: eine Fabrik, eine Verbrennungsanlage und zwei Solarzellen "
                   "stehen.",
                   "Jenseits des Felsgrats hat sich ein feindliches Haus eingegraben.",
                   "Ohne Fabrik und Verbrennungsanlage ist die Kolonie verloren."},
                  {{1, kHumanMask, 10000, Delete(2), AnyOf({Delete(1), Kill(factory), Kill(incinerator)})},
                   {2, kComputerMask, 8000, Delete(1), Delete(2)}},
                  std::move(m));
}

// Take the enemy's radar station in its rock fortress with engineers.
MapFile Vorposten() {
    constexpr int32_t kSize = 96;
    GroundPainter g(kSize, kSize, Symmetry::None);
    Start p1{18, 76}, p2{76, 18};
    const Vec fort{48.5, 46.5};
    Plateau(g, p1, 13);
    Plateau(g, p2, 13);
    // A second piece of building ground for the outpost. Its centre is fort, and its corners are
    // about 9 away, well inside the rock ring of radius 13.5.
    g.Box(kErde, 3, 42, 40, 55, 53);
    g.Ring(kStein, 2, fort, 13.5, 1.6, 0.6);
    // Sand on layer 4 opens the ring towards player 1, the next stroke towards player 2. Both
    // begin at the corners of the Erde box and take a little of it, so buildings must keep clear
    // of those two corners.
    g.Stroke(kSand, 4, {fort.x - 7, fort.y + 7}, {fort.x - 13, fort.y + 13}, 2.6, 0.4);
    g.Stroke(kSand, 4, {fort.x + 7, fort.y - 7}, {fort.x + 13, fort.y - 13}, 2.6, 0.4);
    SpiceField(g, {44, 86}, 6);
    SpiceField(g, {9, 50}, 5.5);
    SpiceField(g, {52, 10}, 6);
    SpiceField(g, {87, 44}, 5.5);
    SpiceField(g, {27, 27}, 5);
    SpiceField(g, {70, 68}, 5);
    g.Disc(kWueste, 1, {74, 84}, 8, 3);
    g.Disc(kWueste, 1, {20, 8}, 7, 3);
    g.Disc(kStein, 2, {33, 62}, 2, 1);
    g.Disc(kStein, 2, {64, 31}, 2, 1);

    MapFile m = Map(kSize);
    AddObject(m, kStartPoint, p1.x, p1.y, 1);
    AddObject(m, kConstructionVehicle, 19, 77, 1);
    AddObject(m, kVehicleFactory, 11, 70, 1);
    AddObject(m, kIncinerator, 23, 81, 1);
    AddObject(m, kSolarCell, 11, 81, 1);
    AddObject(m, kSolarCell, 15, 84, 1);
    AddObject(m, kHarvester, 27, 80, 1);
    for (int32_t i = 0; i < 3; ++i) AddObject(m, kEngineer, 21 + i, 73, 1);
    AddObject(m, kGunTank, 25, 75, 1);
    AddObject(m, kGunTank, 25, 77, 1);
    AddObject(m, kInfantry, 17, 79, 1);
    AddObject(m, kInfantry, 20, 80, 1);

    AddObject(m, kStartPoint, p2.x, p2.y, 2);
    AddObject(m, kConstructionVehicle, 77, 19, 2);
    AddObject(m, kSolarCell, 83, 10, 2);
    AddObject(m, kBarracks, 70, 12, 2);
    AddObject(m, kInfantry, 74, 21, 2);
    AddObject(m, kInfantry, 79, 16, 2);
    // The station belongs to player 2 but stands far from his base. Its number is used twice in
    // the goals, once to take it and once to lose it.
    int32_t radar = AddObject(m, kRadar, 48, 46, 2);
    AddObject(m, kGunTower, 45, 43, 2);
    AddObject(m, kGunTower, 52, 50, 2);
    AddObject(m, kGunTower, 45, 50, 2);
    AddObject(m, kInfantry, 47, 49, 2);
    AddObject(m, kBazooka, 51, 44, 2);

    // Take and Kill on the same object make the mission: destroying the station loses at once, so
    // the towers have to be dealt with while it stays intact.
    return Finish(g, "Erobere die Radarzentrale mit Pionieren - unversehrt!",
                  {"Mitten im Tal liegt ein Vorposten des Feindes, umgeben von einem Felsring.",
                   "Seine Radarzentrale sieht jede unserer Bewegungen.",
                   "Wir brauchen sie unversehrt: schickt die Pioniere."},
                  {{1, kHumanMask, 8000, Take(radar), AnyOf({Delete(1), Kill(radar)})},
                   {2, kComputerMask, 10000, Delete(1), Delete(2)}},
                  std::move(m));
}

// Three houses, one spice valley: harvest and keep the money.
MapFile Spicekrieg() {
    constexpr int32_t kSize = 96;
    GroundPainter g(kSize, kSize, Symmetry::None);
    Start p1{47, 78}, p2{16, 16}, p3{78, 16};
    Plateau(g, p1, 13);
    Plateau(g, p2, 13);
    Plateau(g, p3, 13);
    SpiceField(g, {47.5, 45}, 9);
    SpiceField(g, {27, 52}, 5.5);
    SpiceField(g, {68, 52}, 5.5);
    SpiceField(g, {47.5, 24}, 5.5);
    g.Stroke(kStein, 2, {47.5, 1}, {47.5, 12}, 1.8, 0.6);
    g.Stroke(kStein, 2, {30, 66}, {35, 60}, 1.6, 0.6);
    g.Stroke(kStein, 2, {65, 66}, {60, 60}, 1.6, 0.6);
    g.Disc(kWueste, 1, {9, 62}, 7, 3);
    g.Disc(kWueste, 1, {86, 62}, 7, 3);
    g.Disc(kWueste, 1, {47.5, 62}, 3.5, 1.5);

    MapFile m = Map(kSize);
    AddObject(m, kStartPoint, p1.x, p1.y, 1);
    AddObject(m, kConstructionVehicle, 48, 79, 1);
    AddObject(m, kVehicleFactory, 40, 71, 1);
    AddObject(m, kIncinerator, 52, 70, 1);
    AddObject(m, kSolarCell, 40, 84, 1);
    AddObject(m, kSolarCell, 53, 84, 1);
    AddObject(m, kHarvester, 46, 74, 1);
    AddObject(m, kHarvester, 50, 75, 1);
    AddObject(m, kGunQuad, 44, 77, 1);
    AddObject(m, kGunQuad, 51, 78, 1);
    AddObject(m, kInfantry, 46, 81, 1);
    AddObject(m, kInfantry, 49, 81, 1);
    // Both computer players get the same forces at the same offsets. The solar cell at start - 6
    // lies within the box, which begins at start - 8.
    for (auto [player, s] : {std::pair{2, p2}, {3, p3}}) {
        StartForces(m, player, s);
        AddObject(m, kSolarCell, s.x - 6, s.y - 6, player);
        AddObject(m, kMgSpeeder, s.x + 3, s.y + 3, player);
    }

    // Both parts must hold together: 20000 harvested with 14000 left in the cash does not win. The
    // computer players need only player 1 gone, not each other.
    return Finish(g, "Ernte 20000 Spice und halte 15000 Credits in der Kasse.",
                  {"Drei H\xE4user streiten um ein einziges Spicetal.",
                   "Wer am meisten erntet, entscheidet den Krieg."},
                  {{1, kHumanMask, 10000, AllOf({Collect(20000), Money(15000)}), Delete(1)},
                   {2, kComputerMask, 12000, Delete(1), Delete(2)},
                   {3, kComputerMask, 12000, Delete(1), Delete(3)}},
                  std::move(m));
}

// Two enemies in the east whose reinforcements arrive over the hours; destroy their factories first.
MapFile Sandsturm() {
    constexpr int32_t kSize = 112;
    GroundPainter g(kSize, kSize, Symmetry::None);
    Start p1{16, 55}, p2{92, 18}, p3{92, 92};
    g.Box(kWueste, 0, 0, 0, kSize - 1, kSize - 1);
    for (Start s : {p1, p2, p3}) {
        g.Disc(kSand, 1, {s.x + 0.5, s.y + 0.5}, 19, 3);
        Plateau(g, s, 13);
    }
    // Two sand roads cross the Wueste and meet at (56, 55) in the largest spice field; this one
    // leads from player 1 eastwards, the next from north to south.
    g.Stroke(kSand, 1, {30, 55}, {92, 55}, 6, 3);
    g.Stroke(kSand, 1, {56, 20}, {56, 92}, 5, 3);
    SpiceField(g, {56, 55}, 8);
    SpiceField(g, {36, 34}, 5.5);
    SpiceField(g, {36, 77}, 5.5);
    SpiceField(g, {76, 36}, 5);
    SpiceField(g, {76, 74}, 5);
    // Four ridges on the line x = 66 separate west from east. The gaps are rows 24 to 36, 46 to 64
    // and 76 to 88; the eastward road at y = 55 runs through the widest.
    g.Stroke(kStein, 2, {66, 4}, {66, 24}, 1.8, 0.8);
    g.Stroke(kStein, 2, {66, 36}, {66, 46}, 1.8, 0.8);
    g.Stroke(kStein, 2, {66, 64}, {66, 76}, 1.8, 0.8);
    g.Stroke(kStein, 2, {66, 88}, {66, 108}, 1.8, 0.8);
    g.Disc(kStein, 2, {24, 20}, 3, 1.5);
    g.Disc(kStein, 2, {24, 92}, 3, 1.5);

    MapFile m = Map(kSize);
    AddObject(m, kStartPoint, p1.x, p1.y, 1);
    AddObject(m, kConstructionVehicle, 17, 56, 1);
    AddObject(m, kVehicleFactory, 9, 48, 1);
    int32_t laboratory = AddObject(m, kLaboratory, 21, 47, 1);
    AddObject(m, kIncinerator, 21, 60, 1);
    AddObject(m, kSolarCell, 9, 61, 1);
    AddObject(m, kSolarCell, 9, 64, 1);
    AddObject(m, kSolarCell, 13, 64, 1);
    AddObject(m, kHarvester, 25, 57, 1);
    AddObject(m, kGunTank, 26, 53, 1);
    AddObject(m, kGunTank, 26, 55, 1);
    for (int32_t i = 0; i < 3; ++i) AddObject(m, kInfantry, 14 + 2 * i, 58, 1);
    // The last argument is the hour of arrival: these two come after 8 hours, as the briefing
    // announces. Times and text have to be changed together.
    AddObject(m, kRocketTank, 5, 54, 1, 8);
    AddObject(m, kRocketTank, 5, 56, 1, 8);

    AddObject(m, kStartPoint, p2.x, p2.y, 2);
    AddObject(m, kConstructionVehicle, 93, 19, 2);
    int32_t tankFactory = AddObject(m, kTankFactory, 86, 12, 2);
    AddObject(m, kSolarCell, 98, 12, 2);
    AddObject(m, kSolarCell, 101, 12, 2);
    AddObject(m, kGunTank, 86, 22, 2);
    AddObject(m, kInfantry, 90, 21, 2);
    AddObject(m, kInfantry, 95, 16, 2);
    // Three waves of two tanks, at hours 6, 12 and 18. Each wave moves 3 cells to the right, so
    // the gun tanks get x = 94, 97 and 100 and no cell is used twice.
    for (int32_t wave = 0; wave < 3; ++wave) {
        AddObject(m, kGunTank, 94 + 3 * wave, 27, 2, 6 + 6 * wave);
        AddObject(m, kRocketTank, 95 + 3 * wave, 28, 2, 6 + 6 * wave);
    }

    AddObject(m, kStartPoint, p3.x, p3.y, 3);
    AddObject(m, kConstructionVehicle, 93, 93, 3);
    int32_t quadFactory = AddObject(m, kQuadFactory, 86, 97, 3);
    AddObject(m, kSolarCell, 98, 99, 3);
    AddObject(m, kSolarCell, 98, 95, 3);
    AddObject(m, kRocketQuad, 86, 89, 3);
    AddObject(m, kInfantry, 90, 95, 3);
    AddObject(m, kInfantry, 95, 90, 3);
    // The same pattern for player 3 one hour later, at 7, 13 and 19, so the two enemies are not
    // reinforced at the same moment.
    for (int32_t wave = 0; wave < 3; ++wave) {
        AddObject(m, kGunQuad, 94 + 3 * wave, 86, 3, 7 + 6 * wave);
        AddObject(m, kRocketQuad, 95 + 3 * wave, 87, 3, 7 + 6 * wave);
    }

    // Winning takes the two factories placed above, not the end of either enemy. Losing the
    // laboratory ends the mission as surely as losing everything.
    return Finish(g, "Zerst\xF6re Panzer- und Quad-Fabrik, sch\xFCtze dein Labor!",
                  {"Ein Sandsturm zieht \xFC"
                   "ber die W\xFCste.",
                   "Im Schutz des Sturms f\xFChren beide Gegner alle paar Stunden neue Truppen heran.",
                   "Nach acht Stunden erreichen uns zwei Raketen-Panzer."},
                  {{1, kHumanMask, 8000, AllOf({Kill(tankFactory), Kill(quadFactory)}),
                    AnyOf({Delete(1), Kill(laboratory)})},
                   {2, kComputerMask, 10000, Delete(1), Delete(2)},
                   {3, kComputerMask, 10000, Delete(1), Delete(3)}},
                  std::move(m));
}

// The last battle: three entrenched houses around a rock massif ringed with spice.
MapFile Endkampf() {
    constexpr int32_t kSize = 128;
    GroundPainter g(kSize, kSize, Symmetry::Quarter);
    Start nw{16, 16};
    Plateau(g, nw, 13);
    const Vec centre{63.5, 63.5};
    g.Disc(kStein, 2, centre, 7, 1.5);
    g.Ring(kSpice, 2, centre, 15, 3.5, 1);
    // Same radius as the spice ring but wider, 8 against 3.5, and one layer lower: it shows as
    // sand on both sides of the spice and keeps it apart from the central rock.
    g.Ring(kSand, 1, centre, 15, 8, 1);
    g.Stroke(kStein, 2, {63.5, 5}, {63.5, 24}, 2, 0.8);
    SpiceField(g, {41, 41}, 6);
    g.Disc(kWueste, 1, {63.5, 36}, 6, 2);
    g.Disc(kWueste, 1, {44, 10}, 6, 2.5);
    g.Disc(kStein, 2, {36, 24}, 2, 1);

    // Player 1 in the south-west, then the others clockwise.
    const Start p1 = Turned(nw, kSize, 3), p2 = nw, p3 = Turned(nw, kSize, 1), p4 = Turned(nw, kSize, 2);
    MapFile m = Map(kSize);
    AddObject(m, kStartPoint, p1.x, p1.y, 1);
    AddObject(m, kConstructionVehicle, p1.x + 1, p1.y + 1, 1);
    // Offsets count from p1, which is {16, 108} after three turns, so the whole base moves along
    // if nw or the size changes.
    AddObject(m, kVehicleFactory, p1.x - 6, p1.y - 6, 1);
    AddObject(m, kIncinerator, p1.x + 4, p1.y - 7, 1);
    AddObject(m, kLaboratory, p1.x - 6, p1.y + 5, 1);
    AddObject(m, kSolarCell, p1.x - 3, p1.y + 9, 1);
    AddObject(m, kSolarCell, p1.x + 1, p1.y + 9, 1);
    AddObject(m, kHarvester, p1.x + 5, p1.y + 2, 1);
    for (int32_t i = 0; i < 4; ++i) AddObject(m, kGunTank, p1.x + 3 + i, p1.y - 3, 1);
    AddObject(m, kRocketTank, p1.x + 3, p1.y + 5, 1);
    AddObject(m, kRocketTank, p1.x + 5, p1.y + 5, 1);
    for (int32_t i = 0; i < 4; ++i) AddObject(m, kInfantry, p1.x - 3 + i, p1.y + 3, 1);
    // Two reinforcements at hour 10, matching the last line of the briefing.
    AddObject(m, kPlasmaRobot, p1.x - 10, p1.y, 1, 10);
    AddObject(m, kPlasmaRobot, p1.x - 10, p1.y + 2, 1, 10);

    // Counts along with the list of starts, so p2, p3 and p4 belong to the players that the goals
    // below name as 2, 3 and 4.
    int32_t player = 2;
    for (Start s : {p2, p3, p4}) {
        StartForces(m, player, s);
        AddObject(m, kVehicleFactory, s.x - 7, s.y - 7, player);
        AddObject(m, kBarracks, s.x + 4, s.y - 7, player);
        AddObject(m, kSolarCell, s.x - 7, s.y + 4, player);
        AddObject(m, kSolarCell, s.x - 3, s.y + 8, player);
        AddObject(m, kGunTower, s.x + 8, s.y + 8, player);
        // Offsets are not turned with the ground, so one layout must fit all three plateaus. x +
        // 10 is the last column in the box: the right corners of its cells lie on s.x + 11.
        AddObject(m, kRocketTower, s.x + 10, s.y + 2, player);
        AddObject(m, kGunTank, s.x + 4, s.y + 4, player);
        AddObject(m, kGunTank, s.x + 6, s.y + 4, player);
        AddObject(m, kBazooka, s.x + 3, s.y + 1, player);
        ++player;
    }

    return Finish(g, "Vernichte alle drei gegnerischen H\xE4user!",
                  {"Drei H\xE4user haben sich um das Felsmassiv in der Mitte verschanzt.",
                   "Um den Fels liegt das letzte gro\xDF"
                   "e Spicevorkommen des Planeten.",
                   "Nach zehn Stunden treffen zwei Plasma-Roboter zur Verst\xE4rkung ein."},
                  {{1, kHumanMask, 15000, AllOf({Delete(2), Delete(3), Delete(4)}), Delete(1)},
                   {2, kComputerMask, 15000, Delete(1), Delete(2)},
                   {3, kComputerMask, 15000, Delete(1), Delete(3)},
                   {4, kComputerMask, 15000, Delete(1), Delete(4)}},
                  std::move(m));
}

}  // namespace

// Builds all maps anew on each call, so callers that need them repeatedly should keep the result.
// The file names use the backslashes of the game's own paths.
std::vector<ShippedMap> ShippedMaps() {
    return {
        {"KARTEN\\Sofortkampf\\Duenenpass.karte", Duenenpass()},
        {"KARTEN\\Sofortkampf\\Felsenring.karte", Felsenring()},
        {"KARTEN\\Sofortkampf\\Spicefelder.karte", Spicefelder()},
        {"KARTEN\\Sofortkampf\\Wuestensturm.karte", Wuestensturm()},
        {"KARTEN\\Mission\\1-Landung.karte", Landung()},
        {"KARTEN\\Mission\\2-Vorposten.karte", Vorposten()},
        {"KARTEN\\Mission\\3-Spicekrieg.karte", Spicekrieg()},
        {"KARTEN\\Mission\\4-Sandsturm.karte", Sandsturm()},
        {"KARTEN\\Mission\\5-Endkampf.karte", Endkampf()},
    };
}

}  // namespace mapmaker
