#include "tools/mapmaker/ground_painter.h"

#include <gtest/gtest.h>

#include <random>

#include "mapfile/map_checks.h"
#include "tools/mapmaker/map_builder.h"
#include "tools/mapmaker/map_survey.h"

namespace {

using mapfile::MapFile;
using mapmaker::GroundPainter;
using mapmaker::Symmetry;

// The map must have the size the painter was made with; no objects or script are added.
MapFile Painted(const GroundPainter& g, int32_t w, int32_t h) {
    MapFile m = mapfile::NewMap(w, h);
    g.Paint(m);
    return m;
}

// Random strokes, rings and boxes of every kind on every layer.
void Scribble(GroundPainter& g, std::mt19937& gen, int32_t w, int32_t h) {
    // Coordinates reach 5 beyond each edge, so shapes that are partly or wholly outside the map
    // are drawn as well.
    std::uniform_real_distribution<double> x(-5, w + 5), y(-5, h + 5), r(0, 9), rough(0, 3);
    for (int i = 0; i < 25; ++i) {
        auto kind = static_cast<mapmaker::Kind>(1 + gen() % 5);
        auto layer = static_cast<int32_t>(gen() % 4);
        switch (gen() % 3) {
            case 0:
                g.Stroke(kind, layer, {x(gen), y(gen)}, {x(gen), y(gen)}, r(gen), rough(gen));
                break;
            case 1:
                // The radius is at least 3 and the width at most 3, while a stroke above may have
                // a radius near 0.
                g.Ring(kind, layer, {x(gen), y(gen)}, r(gen) + 3, r(gen) / 3, rough(gen));
                break;
            default: {
                auto x0 = static_cast<int32_t>(x(gen)), y0 = static_cast<int32_t>(y(gen));
                g.Box(kind, layer, x0, y0, x0 + static_cast<int32_t>(r(gen)),
                      y0 + static_cast<int32_t>(r(gen)));
            }
        }
    }
}

TEST(GroundPainter, WhateverIsPaintedPassesTheGroundChecks) {
    std::mt19937 gen(5);
    for (int round = 0; round < 60; ++round) {
        // Sizes run from 40 to 99. Every third round is square, because a quarter turn exchanges
        // width and height; the same remainder picks the symmetry below.
        int32_t w = 40 + static_cast<int32_t>(gen() % 60),
                h = round % 3 == 2 ? w : 40 + static_cast<int32_t>(gen() % 60);
        auto symmetry = static_cast<Symmetry>(round % 3);
        GroundPainter g(w, h, symmetry);
        Scribble(g, gen, w, h);
        MapFile m = Painted(g, w, h);
        // One start point, item 900, for each of two players, so that the check has the ground
        // left to judge. An empty result means that it found nothing.
        m.Objects = {{"900", "2", "2", "1", "0"}, {"900", "5", "5", "2", "0"}};
        ASSERT_EQ(mapfile::CheckMap(m, true), "") << round;
    }
}

TEST(GroundPainter, SymmetricMapsLookTheSameFromEveryBase) {
    std::mt19937 gen(11);
    for (int round = 0; round < 20; ++round) {
        bool quarter = round % 2;
        int32_t w = 40 + static_cast<int32_t>(gen() % 50),
                h = quarter ? w : 40 + static_cast<int32_t>(gen() % 50);
        GroundPainter g(w, h, quarter ? Symmetry::Quarter : Symmetry::Half);
        Scribble(g, gen, w, h);
        MapFile m = Painted(g, w, h);
        for (int32_t x = 0; x < w; ++x)
            for (int32_t y = 0; y < h; ++y) {
                // Half turn: in a 40 by 40 map (3, 5) must equal (36, 34). ASSERT stops at the
                // first difference instead of reporting one for each vertex.
                int32_t code = mapfile::GroundCode(m, x, y);
                ASSERT_EQ(mapfile::GroundCode(m, w - 1 - x, h - 1 - y), code) << x << "," << y;
                if (quarter) {
                    // Quarter turn: (3, 5) must equal (34, 3). As every vertex is visited, this
                    // covers all four positions of each.
                    ASSERT_EQ(mapfile::GroundCode(m, w - 1 - y, x), code) << x << "," << y;
                }
            }
    }
}

TEST(GroundPainter, LayersThenKindsDecideAndWeakerKindsGiveWayToSand) {
    GroundPainter g(40, 40, Symmetry::None);
    g.Box(mapmaker::kStein, 2, 5, 5, 10, 10);
    g.Box(mapmaker::kErde, 1, 8, 5, 14, 10);  // a lower layer: the rock keeps 8..10
    g.Box(mapmaker::kSpice, 2, 20, 20, 25, 25);
    g.Box(mapmaker::kWueste, 2, 24, 20, 30, 25);  // one layer: Wueste beats Spice
    g.Box(mapmaker::kSpice, 1, 0, 30, 3, 33);     // spice on the border
    MapFile m = Painted(g, 40, 40);
    // On x = 8..10 rock and Erde overlap and the higher layer keeps rock. Then x = 10 touches the
    // Erde at 11 and turns to sand, while 9 has rock or sand around it and stays.
    EXPECT_EQ(mapfile::GroundCode(m, 9, 7), mapmaker::kStein);
    EXPECT_EQ(mapfile::GroundCode(m, 10, 7), mapmaker::kSand);  // rock beside Erde gives way
    EXPECT_EQ(mapfile::GroundCode(m, 11, 7), mapmaker::kErde);
    EXPECT_EQ(mapfile::GroundCode(m, 22, 22), mapmaker::kSpice);
    // Wueste takes 24 and 25 from the spice, so the spice at 23 touches it and gives way; 22 is
    // far enough off.
    EXPECT_EQ(mapfile::GroundCode(m, 23, 22), mapmaker::kSand);
    EXPECT_EQ(mapfile::GroundCode(m, 24, 22), mapmaker::kWueste);
    // The outermost vertex may not hold spice, but its neighbour may, since spice can lie beside
    // sand.
    EXPECT_EQ(mapfile::GroundCode(m, 0, 31), mapmaker::kSand);
    EXPECT_EQ(mapfile::GroundCode(m, 1, 31), mapmaker::kSpice);
    EXPECT_EQ(mapfile::GroundCode(m, 35, 35), mapmaker::kSand);
}

TEST(GroundPainter, TheSameStrokesGiveTheSameGround) {
    // Each call makes its own painter, so nothing can carry over from the first. Both shapes have
    // a rough edge, which makes this a test that the roughness repeats.
    auto paint = [] {
        GroundPainter g(64, 64, Symmetry::Half);
        g.Disc(mapmaker::kSpice, 2, {20, 30}, 6, 2);
        g.Ring(mapmaker::kStein, 2, {32, 32}, 12, 1.5, 1);
        return Painted(g, 64, 64).Ground;
    };
    EXPECT_EQ(paint(), paint());
}

TEST(TaskScript, PlayerBlocksAsTheConditionsReadThem) {
    using mapmaker::PlayerGoals;
    // Two blocks that together use every kind of condition. Depth shows as leading spaces: one
    // inside a player, two inside a frame, three inside an and or or.
    std::vector<std::string> lines = mapmaker::TaskScript(
        {{1, 0, 10000, mapmaker::Delete(2), mapmaker::AnyOf({mapmaker::Delete(1), mapmaker::Kill(100030)})},
         {2, 15, 8000, mapmaker::AllOf({mapmaker::Collect(5), mapmaker::Money(7)}), mapmaker::Take(100040)}});
    EXPECT_EQ(lines,
              (std::vector<std::string>{"[player]1",       " [option]",      "  [ki]0",  "  [kapital]10000",
                                        "  [tech]",        " [/option]",     " [win]",   "  [delete]2",
                                        " [/win]",         " [lose]",        "  [or]",   "   [delete]1",
                                        "   [kill]100030", "  [/or]",        " [/lose]", "[/player]",
                                        "[player]2",       " [option]",      "  [ki]15", "  [kapital]8000",
                                        "  [tech]",        " [/option]",     " [win]",   "  [and]",
                                        "   [collecte]5",  "   [money]7",    "  [/and]", " [/win]",
                                        " [lose]",         "  [take]100040", " [/lose]", "[/player]"}));

    // Four players who each wait for three others need the lines of the option frames.
    std::vector<PlayerGoals> four;
    for (int32_t p = 1; p <= 4; ++p)
        four.push_back({p, 15, 1,
                        mapmaker::AllOf({mapmaker::Delete(1), mapmaker::Delete(2), mapmaker::Delete(3)}),
                        mapmaker::Delete(p)});
    // With option frames each block has 17 lines, 68 for four players; without them it has 15, so
    // 60. The settings then move one space to the left, as the last check expects.
    std::vector<std::string> compact = mapmaker::TaskScript(four);
    EXPECT_LE(compact.size(), mapmaker::kMaxScriptLines);
    EXPECT_EQ(std::vector<std::string>(compact.begin(), compact.begin() + 5),
              (std::vector<std::string>{"[player]1", " [ki]15", " [kapital]1", " [tech]", " [win]"}));
}

TEST(MapSurvey, FindsWhatTheGameAndItsComputerPlayersCannotUse) {
    // A map without problems: an Erde square around each vehicle, reaching 11 vertices each way,
    // and between them a spice strip of 7 by 51, or 357 vertices. Two players need 300.
    auto base = [] {
        MapFile m = mapfile::NewMap(60, 60);
        for (int32_t x = 2; x <= 24; ++x)
            for (int32_t y = 2; y <= 24; ++y) mapfile::SetGroundCode(m, x, y, mapmaker::kErde);
        for (int32_t x = 36; x <= 58; ++x)
            for (int32_t y = 36; y <= 58; ++y) mapfile::SetGroundCode(m, x, y, mapmaker::kErde);
        for (int32_t x = 27; x <= 33; ++x)
            for (int32_t y = 5; y <= 55; ++y) mapfile::SetGroundCode(m, x, y, mapmaker::kSpice);
        mapmaker::AddObject(m, 900, 12, 12, 1);
        mapmaker::AddObject(m, 2001, 13, 13, 1);
        mapmaker::AddObject(m, 900, 46, 46, 2);
        mapmaker::AddObject(m, 2001, 47, 47, 2);
        m.Script = mapmaker::TaskScript({{1, 0, 1, mapmaker::Delete(2), mapmaker::Delete(1)},
                                         {2, 15, 1, mapmaker::Delete(1), mapmaker::Delete(2)}});
        return m;
    };
    // The unspoiled map has to pass, or the cases below would prove nothing about their change.
    EXPECT_EQ(mapmaker::SurveyMap(base()), std::vector<std::string>{});

    struct Case {
        const char* what;
        void (*change)(MapFile&);
        const char* problem;
    } cases[] = {
        {"a wall of rock",
         [](MapFile& m) {
             // The wall spans all 60 rows. One row left out at any place could open a way round.
             for (int32_t y = 0; y < 60; ++y) mapfile::SetGroundCode(m, 34, y, mapmaker::kStein);
         },
         "player 1 cannot reach player 2"},
        {"a vehicle near the edge", [](MapFile& m) { m.Objects[1].X = "5"; },
         "player 1 has no plain Erde around its construction vehicle"},
        {"no vehicle", [](MapFile& m) { m.Objects[3].ItemId = "2002"; },
         "player 2 has no construction vehicle from the start"},
        {"a building on sand", [](MapFile& m) { mapmaker::AddObject(m, 1300, 25, 25, 1); },
         "object line 5 stands on ground it cannot use"},
        {"two objects on one cell", [](MapFile& m) { mapmaker::AddObject(m, 1100, 12, 13, 1); },
         "object line 5 shares a cell with object line 2"},
        {"little spice",
         [](MapFile& m) {
             // Two of the seven columns remain: 102 vertices, below the 300 for two players.
             for (int32_t x = 27; x <= 31; ++x)
                 for (int32_t y = 5; y <= 55; ++y) mapfile::SetGroundCode(m, x, y, mapmaker::kSand);
         },
         "too little spice"},
        {"a player without a block", [](MapFile& m) { m.Script.resize(m.Script.size() / 2); },
         "player 2 has no script block"},
        {"a player without money", [](MapFile& m) { std::erase(m.Script, "  [kapital]1"); },
         "player 1 lacks [kapital]"},
        {"a fifth player", [](MapFile& m) { mapmaker::AddObject(m, 2101, 20, 20, 5); },
         "object line 5 has no player from 1 to 4"},
    };
    for (const Case& c : cases) {
        MapFile m = base();
        c.change(m);
        std::vector<std::string> problems = mapmaker::SurveyMap(m);
        // Looks for one message among all, because a change may cause several: erasing the money
        // line removes it for both players.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end()) << c.what;
    }
}

}  // namespace
