#include "mapfile/map_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using mapfile::MapFile;

const std::string k001 = "FEHLER 001 : Bitte w\xE4hlen sie ein Spieltyp aus (Sofortkampf/Mission)!\n";
const std::string k002 = "FEHLER 002 : Es gibt zu wenig Spieler auf dieser Karte (min. 2).\n";
const std::string k003 = "FEHLER 003 : Mindestens ein Spieler hat kein Startpunkt!\n";
const std::string k011 = "FEHLER 011 : Es darf kein Spicegebiet direkt am Kartenrand liegen.\n";
const std::string k012 = "FEHLER 012 : Spice darf nur im Snad liegen.\n";
const std::string k013 =
    "FEHLER 013 : Es d\xFCrfen an keinem Punkt der Karte, drei verschiedene Bodentypen auf ein ander "
    "treffen.\n";

MapFile TwoStarts() {
    MapFile m = mapfile::NewMap(50, 50);
    m.Objects = {{"900", "5", "5", "1", "0"}, {"900", "40", "40", "2", "0"}};
    return m;
}

TEST(MapChecks, ANewMapWithTwoStartPointsPasses) {
    EXPECT_EQ(mapfile::CheckMap(TwoStarts(), true), "");
    EXPECT_EQ(mapfile::CheckMap(TwoStarts(), false), k001);
}

TEST(MapChecks, Players) {
    using Rows = std::vector<mapfile::MapObjectLine>;
    struct Case {
        const char* what;
        Rows rows;
        std::string report;
    } cases[] = {
        {"only player 1 with a start point", {{"900", "5", "5", "1", "0"}}, k002},
        {"player 3 without a start point", {{"900", "5", "5", "1", "0"}, {"2101", "9", "9", "3", "0"}}, k003},
        {"player 4 with a unit and no start point",
         {{"900", "5", "5", "1", "0"}, {"900", "9", "9", "2", "0"}, {"2001", "7", "7", "4", ""}},
         k003},
        {"start points only", {{"900", "5", "5", "3", "0"}, {"900", "9", "9", "4", "0"}}, ""},
        {"a start point and units per player",
         {{"2001", "6", "6", "1", "0"},
          {"900", "5", "5", "1", "0"},
          {"1300", "1", "1", "2", "5"},
          {"900", "9", "9", "2", "0"}},
         ""},
        {"no objects", {}, k002},
        {"a player outside 1..4 or not exactly a digit",
         {{"900", "5", "5", "1", "0"},
          {"900", "5", "5", "5", "0"},
          {"900", "5", "5", "01", "0"},
          {"900", "5", "5", "2 ", "0"},
          {"900", "5", "5", "", "0"},
          {}},
         k002},
        {"an id that is not exactly 900 is no start point",
         {{"900", "5", "5", "1", "0"}, {"0900", "9", "9", "2", "0"}, {"900 ", "9", "9", "2", "0"}},
         k003},
        {"one player without objects at all", {{"2001", "5", "5", "1", "0"}}, k002 + k003},
    };
    for (const Case& c : cases) {
        MapFile m = mapfile::NewMap(50, 50);
        m.Objects = c.rows;
        EXPECT_EQ(mapfile::CheckMap(m, true), c.report) << c.what;
    }
}

TEST(MapChecks, RunsDoNotDependOnEachOther) {
    MapFile m = TwoStarts();
    m.Objects.push_back({"2101", "7", "7", "4", "0"});
    EXPECT_EQ(mapfile::CheckMap(m, true), k003);
    m.Objects.pop_back();
    EXPECT_EQ(mapfile::CheckMap(m, true), "");
}

TEST(MapChecks, Ground) {
    struct Vertex {
        int32_t x, y, code;
    };
    struct Case {
        const char* what;
        std::vector<Vertex> ground;
        std::string report;
    } cases[] = {
        {"spice on the border with sand around", {{0, 7, 5}}, k011},
        {"spice in the last column", {{49, 20, 5}, {48, 20, 5}}, k011},
        {"spice in the bottom row", {{20, 49, 5}}, k011},
        {"inner spice in sand and spice", {{10, 10, 5}, {11, 10, 5}, {11, 11, 5}}, ""},
        {"spice with an Erde neighbour on the diagonal", {{10, 10, 5}, {11, 11, 1}}, k012 + k013},
        {"spice beside rock", {{10, 10, 5}, {9, 10, 4}}, k012 + k013},
        {"spice beside Erde, two by two", {{10, 10, 5}, {10, 11, 5}, {11, 10, 1}, {11, 11, 1}}, k012 + k013},
        // Sand, Sand, Erde, Erde: two equal pairs, also when the equal corners lie diagonally.
        {"two kinds in a square", {{10, 10, 1}, {11, 10, 1}}, ""},
        {"two kinds diagonally", {{10, 10, 1}, {11, 11, 1}}, ""},
        {"Sand, Sand, Sand, Gestein", {{10, 10, 4}}, ""},
        {"Sand, Sand, Erde, Gestein", {{10, 10, 1}, {11, 10, 4}}, k013},
        {"Wueste, Erde and Gestein around one vertex", {{10, 10, 3}, {11, 10, 1}, {10, 11, 4}}, k013},
        {"code 0 beside two other kinds", {{10, 10, 0}, {11, 10, 4}}, k013},
        {"code 0 beside sand only", {{10, 10, 0}, {11, 10, 0}}, ""},
        {"a byte that is no digit counts as a kind", {{10, 10, 'x' - '0'}, {11, 10, 1}}, k013},
    };
    for (const Case& c : cases) {
        MapFile m = TwoStarts();
        for (const Vertex& v : c.ground) mapfile::SetGroundCode(m, v.x, v.y, v.code);
        EXPECT_EQ(mapfile::CheckMap(m, true), c.report) << c.what;
    }
}

TEST(MapChecks, EveryFaultOnceInCodeOrder) {
    MapFile m = mapfile::NewMap(40, 60);
    m.Objects = {{"2001", "5", "5", "1", "0"}};
    for (int32_t i = 0; i < 40; ++i) mapfile::SetGroundCode(m, i, 0, 5);  // the whole top row
    for (int32_t i = 5; i < 30; i += 3) {
        mapfile::SetGroundCode(m, i, 20, 5);
        mapfile::SetGroundCode(m, i + 1, 21, 1);
        mapfile::SetGroundCode(m, i, 21, 4);
    }
    EXPECT_EQ(mapfile::CheckMap(m, false), k001 + k002 + k003 + k011 + k012 + k013);
}

TEST(MapChecks, OnlyTheVerticesWithinTheMapCount) {
    // A map made smaller keeps what lies beyond it; the checks look only at W x H.
    MapFile m = TwoStarts();
    mapfile::SetGroundCode(m, 48, 10, 5);
    EXPECT_EQ(mapfile::CheckMap(m, true), "");
    m.Width = 49;
    EXPECT_EQ(mapfile::CheckMap(m, true), k011);
    // Objects outside the map or on one cell are no fault.
    m = TwoStarts();
    m.Objects.push_back({"2001", "200", "5", "1", "0"});
    m.Objects.push_back({"2001", "5", "5", "2", "0"});
    EXPECT_EQ(mapfile::CheckMap(m, true), "");
}

}  // namespace
