#include "game/common/definition_tables.h"

#include <gtest/gtest.h>

#include "runtime/core/tests/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>

#include <unistd.h>

#include "runtime/core/files.h"
#include "runtime/core/paths.h"

namespace {

using game::FindInfoRow;
using game::Tables;

std::string ShippedFile(const std::string& name) {
    const char* source = std::getenv("ZORVAK_TEST_SOURCE");
    std::string path = std::string(source ? source : ".") + "/data/DATEN/TXT/" + name;
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Shipped {
    std::string einheiten = ShippedFile("Einheiten.info"), gebaeude = ShippedFile("Gebaeude.info"),
                forschung = ShippedFile("Forschung.info"), waffen = ShippedFile("Waffen.info"),
                wirkung = ShippedFile("Wirkung.info");
    Tables Parse() const { return game::ParseTables({einheiten, gebaeude, forschung, waffen, wirkung}); }
};

// Every line ends with CR LF; the row tables' lines all have one length with "#" as their last character.
void ExpectFraming(const std::string& bytes, size_t hashAt, bool endsWithEmptyLine) {
    ASSERT_FALSE(bytes.empty());
    std::string body = bytes;
    if (endsWithEmptyLine) {
        ASSERT_EQ(body.substr(body.size() - 5), "#\r\n\r\n");
        body.resize(body.size() - 2);
    }
    size_t start = 0, lines = 0;
    while (start < body.size()) {
        size_t end = body.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "line " << lines + 1 << " lacks CR LF";
        std::string line = body.substr(start, end - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(line.size(), hashAt) << "line " << lines + 1;
        EXPECT_EQ(line.back(), '#') << "line " << lines + 1;
        EXPECT_EQ(line.find('#'), hashAt - 1) << "line " << lines + 1;
        EXPECT_FALSE(line.empty());
        start = end + 2;
        ++lines;
    }
}

TEST(ShippedTables, FramingAndLineLengths) {
    Shipped s;
    ExpectFraming(s.einheiten, 108, true);
    ExpectFraming(s.gebaeude, 208, false);
    ExpectFraming(s.forschung, 208, false);
    ExpectFraming(s.waffen, 90, false);
    // "Türme" is one Windows-1252 byte wide.
    EXPECT_NE(s.einheiten.find(">>> T\xFCrme "), std::string::npos);
    // Only the towers' rows hold "turm": the editor drops those lines from its type list.
    size_t turm = 0;
    for (size_t at = s.einheiten.find("turm"); at != std::string::npos; at = s.einheiten.find("turm", at + 1))
        ++turm;
    EXPECT_EQ(turm, 3u);
    EXPECT_EQ(s.wirkung.substr(s.wirkung.size() - 2), "\r\n");
    EXPECT_NE(s.wirkung.find("Trups       00800     00800     01000     00200     01000     01000\r\n"),
              std::string::npos);
}

struct UnitExpect {
    int32_t id;
    const char* name;
    int32_t cls, price, hp, v, w, weapon, buildTime;
};
const UnitExpect kUnits[] = {
    {2001, "Baufahrzeug", 4, 900, 240, 60, 5, 11, 800},
    {2002, "Sammler", 4, 1200, 300, 40, 4, 12, 900},
    {2101, "Infanterie", 1, 150, 20, 40, 20, 1, 400},
    {2102, "Panzerfaust", 1, 200, 20, 40, 20, 2, 400},
    {2103, "Lasertrup", 1, 250, 20, 40, 20, 3, 400},
    {2107, "Pionier", 1, 300, 20, 50, 20, 7, 400},
    {2201, "MG-Speeder", 2, 350, 100, 100, 10, 1, 600},
    {2203, "Laser-Speeder", 2, 450, 100, 100, 10, 3, 600},
    {2206, "Ionen-Speeder", 2, 600, 100, 100, 10, 6, 600},
    {2302, "Kugel-Quad", 3, 600, 150, 80, 8, 2, 750},
    {2304, "Raketen-Quad", 3, 700, 150, 80, 8, 4, 750},
    {2305, "Plasma-Quad", 3, 750, 150, 80, 8, 5, 750},
    {2402, "Kugel-Panzer", 4, 900, 290, 70, 7, 2, 900},
    {2403, "Laser-Panzer", 4, 950, 290, 70, 7, 3, 900},
    {2404, "Raketen-Panzer", 4, 1000, 290, 70, 7, 4, 900},
    {2501, "MG-Roboter", 5, 1050, 240, 30, 5, 1, 1000},
    {2505, "Plasma-Roboter", 5, 1250, 240, 30, 5, 5, 1000},
    {2506, "Ionen-Roboter", 5, 1300, 240, 30, 5, 6, 1000},
    {2604, "Raketen-Gleiter", 6, 1300, 170, 75, 10, 4, 900},
    {2605, "Plasma-Gleiter", 6, 1350, 170, 75, 10, 5, 900},
    {2606, "Ionen-Gleiter", 6, 1400, 170, 75, 10, 6, 900},
    {1052, "Kugelturm", 4, 0, 250, 0, 10, 2, 0},
    {1054, "Raketenturm", 4, 0, 250, 0, 10, 4, 0},
    {1056, "Ionenturm", 4, 0, 250, 0, 10, 6, 0},
};
struct BuildingExpect {
    int32_t id;
    const char* name;
    int32_t price, hp, buildTime, energy;
};
const BuildingExpect kBuildings[] = {
    {1100, "Solarzelle", 1000, 350, 80, 3},
    {1300, "Verbrennungsanlage", 2000, 700, 180, -1},
    {1400, "Forschungslabor", 2000, 550, 150, -4},
    {1410, "Radarzentrale", 1250, 550, 120, -3},
    {1420, "Regenerationswerk", 1500, 600, 130, -2},
    {1000, "Mauer", 50, 600, 20, 0},
    {1052, "Kugel-Wachturm", 750, 250, 80, -1},
    {1054, "Raketen-Wachturm", 850, 250, 80, -1},
    {1056, "Ionen-Wachturm", 950, 250, 80, -1},
    {1200, "Arbeitsfahrzeugefabrik", 1000, 550, 80, -2},
    {1210, "Kaserne", 1000, 450, 80, -1},
    {1220, "Speeder-Fabrik", 1500, 550, 180, -2},
    {1230, "Quad-Fabrik", 1500, 600, 180, -3},
    {1240, "Panzer-Fabrik", 2000, 700, 180, -4},
    {1250, "Roboter-Fabrik", 2500, 700, 180, -5},
    {1260, "Gleiter-Fabrik", 2500, 700, 180, -4},
};
struct ResearchExpect {
    int32_t id;
    const char* name;
    int32_t price, time;
};
const ResearchExpect kResearch[] = {
    {712, "Kugel", 1000, 3000},
    {713, "Laser", 2000, 4000},
    {714, "Raketen", 3000, 5000},
    {715, "Plasma", 4000, 6000},
    {716, "Ionen", 5000, 7000},
    {722, "Speeder", 2000, 5000},
    {723, "Quads", 4000, 7000},
    {724, "Panzer", 6000, 9000},
    {725, "Roboter", 8000, 11000},
    {726, "Gleiter", 8000, 11000},
    {731, "Regenerationswerk", 5000, 7000},
    {732, "Verb. Solaranlagen", 4000, 7000},
    {733, "Verb. Arbeitsfahrzeugefabrik", 3000, 5000},
    {734, "Verb. Verbrennungsanlage", 6000, 9000},
};
const game::WeaponRow kWeapons[] = {
    {11, 4, 20, 66, 5, 0, 0},   {12, 3, 20, 300, 0, 1, 0},  {1, 5, 120, 33, 0, 0, 3},
    {2, 7, 100, 100, 0, 0, 11}, {3, 9, 140, 150, 0, 0, 16}, {4, 11, 30, 200, 0, 0, 32},
    {5, 7, 60, 100, 0, 0, 22},  {6, 9, 100, 66, 0, 0, 25},  {7, 1, 30, 100, 0, 0, 0},
};
const int32_t kDamage[6][6] = {
    {800, 800, 1000, 200, 1000, 1000}, {1000, 1000, 1000, 700, 1000, 900}, {700, 800, 300, 1000, 1000, 700},
    {200, 400, 1000, 900, 1000, 800},  {400, 600, 700, 1000, 300, 1000},   {600, 1000, 1000, 1000, 800, 500},
};

std::string Right6(int32_t v) {
    std::string s = std::to_string(v);
    return std::string(6 - s.size(), ' ') + s;
}

TEST(ShippedTables, ReadBackToExactlyTheShippedRows) {
    Tables t = Shipped().Parse();

    ASSERT_EQ(t.Units.size(), std::size(kUnits));
    for (size_t i = 0; i < std::size(kUnits); ++i) {
        const UnitExpect& e = kUnits[i];
        const game::UnitRow& r = t.Units[i];
        EXPECT_EQ(r.Id, e.id);
        EXPECT_EQ(r.Class, e.cls) << e.id;
        EXPECT_EQ(r.Price, e.price) << e.id;
        EXPECT_EQ(r.MaxHp, e.hp) << e.id;
        EXPECT_EQ(r.MaxSpeed, e.v) << e.id;
        EXPECT_EQ(r.TurnRate, e.w) << e.id;
        EXPECT_EQ(r.Weapon, e.weapon) << e.id;
        EXPECT_EQ(r.BuildTime, e.buildTime) << e.id;
        if (e.id > 2000) {
            EXPECT_EQ(t.ItemName[e.id], e.name);
            EXPECT_EQ(t.ItemPrice[e.id], e.price);
            EXPECT_EQ(t.ItemValueText[e.id], Right6(e.buildTime));
        }
    }
    ASSERT_EQ(t.Buildings.size(), std::size(kBuildings));
    for (size_t i = 0; i < std::size(kBuildings); ++i) {
        const BuildingExpect& e = kBuildings[i];
        const game::BuildingRow& r = t.Buildings[i];
        EXPECT_EQ(r.Id, e.id);
        EXPECT_EQ(r.Price, e.price) << e.id;
        EXPECT_EQ(r.MaxHp, e.hp) << e.id;
        EXPECT_EQ(r.ProgressTotal, e.buildTime) << e.id;
        EXPECT_EQ(r.Energy, e.energy) << e.id;
        EXPECT_EQ(t.ItemName[e.id], e.name);
        EXPECT_EQ(t.ItemPrice[e.id], e.price);
        EXPECT_EQ(t.ItemValueText[e.id], std::to_string(e.energy));
    }
    for (const ResearchExpect& e : kResearch) {
        EXPECT_EQ(t.ItemName[e.id], e.name);
        EXPECT_EQ(t.ItemPrice[e.id], e.price);
        EXPECT_EQ(t.ItemValueText[e.id], Right6(e.time));
    }
    ASSERT_EQ(t.Weapons.size(), std::size(kWeapons));
    for (size_t i = 0; i < std::size(kWeapons); ++i) {
        const game::WeaponRow &e = kWeapons[i], &r = t.Weapons[i];
        EXPECT_EQ(r.Id, e.Id);
        EXPECT_EQ(r.Range, e.Range) << e.Id;
        EXPECT_EQ(r.ShotSpeed, e.ShotSpeed) << e.Id;
        EXPECT_EQ(r.ReloadTime, e.ReloadTime) << e.Id;
        EXPECT_EQ(r.RepairPower, e.RepairPower) << e.Id;
        EXPECT_EQ(r.CollectPower, e.CollectPower) << e.Id;
        EXPECT_EQ(r.Damage, e.Damage) << e.Id;
    }
    for (int w = 0; w < 7; ++w)
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(t.DamageTable[w][c], w && c ? kDamage[c - 1][w - 1] : 0) << w << "," << c;

    // Nothing else is named or priced.
    int named = 0;
    for (int id = 0; id < game::kItemTableSize; ++id)
        named += !t.ItemName[id].empty() || t.ItemPrice[id] != 0;
    EXPECT_EQ(named, 21 + 16 + 14);
}

TEST(ShippedTables, EdgeCases) {
    Tables t = Shipped().Parse();
    // The towers' rows of "Gebaeude.info", read second, win over those of "Einheiten.info".
    EXPECT_EQ(t.ItemName[1052], "Kugel-Wachturm");
    EXPECT_EQ(t.ItemPrice[1052], 750);
    EXPECT_EQ(t.ItemName[1054], "Raketen-Wachturm");
    EXPECT_EQ(t.ItemPrice[1054], 850);
    EXPECT_EQ(t.ItemName[1056], "Ionen-Wachturm");
    EXPECT_EQ(t.ItemPrice[1056], 950);
    EXPECT_EQ(t.ItemValueText[1052], "-1");
    EXPECT_EQ(t.ItemValueText[2001], "   800");
    EXPECT_EQ(t.ItemValueText[725], " 11000");
    EXPECT_EQ(t.ItemValueText[1400], "-4");

    EXPECT_EQ(game::DamageFactor(t, 4, 1), 200);
    EXPECT_EQ(game::DamageFactor(t, 1, 4), 200);
    EXPECT_EQ(game::DamageFactor(t, 3, 3), 300);

    const game::UnitRow* tower = FindInfoRow(t.Units, 1054);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->Weapon, 4);
    EXPECT_EQ(tower->MaxSpeed, 0);
    const game::WeaponRow* seven = FindInfoRow(t.Weapons, 7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->Range, 1);
    EXPECT_EQ(seven->Damage, 0);
    EXPECT_EQ(FindInfoRow(t.Units, 2202), nullptr);
    EXPECT_EQ(FindInfoRow(t.Buildings, 2001), nullptr);
    EXPECT_EQ(FindInfoRow(t.Weapons, 0), nullptr);
}

TEST(DefinitionTables, LastMatchingRowUpToTheFirstEmptyLine) {
    std::string units =
        ">>> Trups\r\n"
        "2101      Infanterie          1         150       20        40        20        1         400\r\n"
        "2101      Zweite              1         175       30        40        20        2         500\r\n"
        "\r\n"
        "2101      Nach dem Ende       1         999       99        40        20        3         600\r\n"
        "2102      Nach dem Ende       1         999       99        40        20        3         600\r\n";
    Tables t = game::ParseTables({units, "", "", "", ""});
    const game::UnitRow* r = FindInfoRow(t.Units, 2101);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->MaxHp, 30);
    EXPECT_EQ(r->Weapon, 2);
    EXPECT_EQ(t.ItemName[2101], "Zweite");
    EXPECT_EQ(t.ItemPrice[2101], 175);
    EXPECT_EQ(t.ItemValueText[2101], "   500");
    EXPECT_EQ(FindInfoRow(t.Units, 2102), nullptr);
    EXPECT_TRUE(t.ItemName[2102].empty());
}

TEST(DefinitionTables, DamagedRowsAndFactors) {
    std::string units =
        // Shorter than its columns: the missing characters are blanks.
        "2001      Baufahrzeug         4         900\r\n"
        "2002      Sam\n"
        // Ids with no place in the item tables.
        "3002      Zu gross            1         111       1         1         1         1         1\r\n"
        "-5        Negativ             1         111       1         1         1         1         1\r\n"
        // A class and a weapon beyond every table.
        "2101      Fremd               9         150       20        40        20        99        400\r\n"
        "2102      Kein Typ            -1        150       20        40        20        -3        "
        "4000000\r\n";
    std::string buildings =
        "1100      Solarzelle                    1000      350       80           3   \r\n";
    std::string effects =
        "heading\r\n"
        "rule\r\n"
        "Trups         800     00800\r\n"  // leading blanks in a factor
        "Speeder       -70   x\r\n"
        "Quads\r\n";
    Tables t = game::ParseTables({units, buildings, "", "", effects});

    ASSERT_EQ(t.Units.size(), 4u);
    const game::UnitRow* cv = FindInfoRow(t.Units, 2001);
    ASSERT_NE(cv, nullptr);
    EXPECT_EQ(cv->Class, 4);
    EXPECT_EQ(cv->Price, 900);
    EXPECT_EQ(cv->MaxHp, 0);
    EXPECT_EQ(cv->Weapon, 0);
    EXPECT_EQ(t.ItemValueText[2001], "     0");
    EXPECT_EQ(t.ItemName[2002], "Sam");
    EXPECT_EQ(t.ItemPrice[3001], 0);
    EXPECT_EQ(FindInfoRow(t.Units, 3002), nullptr);
    EXPECT_EQ(FindInfoRow(t.Units, -5), nullptr);

    const game::UnitRow* strange = FindInfoRow(t.Units, 2101);
    ASSERT_NE(strange, nullptr);
    EXPECT_EQ(strange->Class, 0);
    EXPECT_EQ(strange->Weapon, 99);
    EXPECT_EQ(game::DamageFactor(t, strange->Weapon, strange->Class), 0);
    const game::UnitRow* none = FindInfoRow(t.Units, 2102);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Class, 0);
    EXPECT_EQ(t.ItemValueText[2102], "999999");  // a queue entry keeps six characters

    EXPECT_EQ(FindInfoRow(t.Buildings, 1100)->Energy, 3);
    EXPECT_EQ(t.ItemValueText[1100], "3");

    EXPECT_EQ(game::DamageFactor(t, 1, 1), 800);
    EXPECT_EQ(game::DamageFactor(t, 2, 1), 800);
    EXPECT_EQ(game::DamageFactor(t, 1, 2), -70);
    EXPECT_EQ(game::DamageFactor(t, 2, 2), 0);
    EXPECT_EQ(game::DamageFactor(t, 1, 3), 0);
    for (auto [weapon, unitClass] : {std::pair{7, 1}, {11, 1}, {-1, 1}, {1, 7}, {1, -1}, {0, 1}, {1, 0}})
        EXPECT_EQ(game::DamageFactor(t, weapon, unitClass), 0) << weapon << "," << unitClass;
}

TEST(DefinitionTables, EmptyAndGarbageFilesLoadWithoutACrash) {
    Tables empty = game::ParseTables({});
    EXPECT_TRUE(empty.Units.empty());
    EXPECT_TRUE(empty.Buildings.empty());
    EXPECT_TRUE(empty.Weapons.empty());
    for (int w = 0; w < 7; ++w)
        for (int c = 0; c < 7; ++c) EXPECT_EQ(empty.DamageTable[w][c], 0);

    std::mt19937 gen(7);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(gen() % 3000, '\0');
        for (char& c : bytes) c = static_cast<char>(gen() % 4 == 0 ? "0123456789 -\r\n"[gen() % 14] : gen());
        Tables t = game::ParseTables({bytes, bytes, bytes, bytes, bytes});
        for (const game::UnitRow& r : t.Units) {
            EXPECT_GE(r.Id, 0);
            EXPECT_LT(r.Id, game::kItemTableSize);
            EXPECT_GE(r.Class, 0);
            EXPECT_LT(r.Class, game::kDamageTableSize);
        }
    }
}

class TableFilesTest : public rt::testing::ProgramFolderTest {
  protected:
    void SetUp() override { dir.MakeFolder("TXT"); }
    void Write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(rt::WriteFileAtomically("TXT\\" + name, bytes));
    }
};

TEST_F(TableFilesTest, StartUpReadingTakesTheFilesAsTheyAreAtThatRun) {
    Shipped s;
    Write("Einheiten.info", s.einheiten);
    Write("Gebaeude.info", s.gebaeude);
    Write("Forschung.info", s.forschung);
    Write("Waffen.info", s.waffen);
    Write("Wirkung.info", s.wirkung);
    Tables first = game::ReadTables();
    EXPECT_EQ(first.ItemPrice[2001], 900);
    EXPECT_EQ(first.ItemName[712], "Kugel");
    EXPECT_EQ(first.DamageTable[6][6], 500);
    EXPECT_EQ(FindInfoRow(first.Weapons, 4)->Range, 11);

    // A table that changed between two runs gives the next run its new values.
    std::string cheaper = s.einheiten;
    cheaper.replace(cheaper.find("900       240"), 4, "777 ");
    Write("Einheiten.info", cheaper);
    std::filesystem::remove(dir / "TXT/Wirkung.info");
    Tables second = game::ReadTables();
    EXPECT_EQ(second.ItemPrice[2001], 777);
    EXPECT_EQ(FindInfoRow(second.Units, 2001)->Price, 777);
    EXPECT_EQ(second.DamageTable[6][6], 0);  // a missing file reads as empty
    EXPECT_EQ(second.ItemPrice[1100], 1000);
}

TEST_F(TableFilesTest, MissingFilesLeaveEverythingEmpty) {
    Tables t = game::ReadTables();
    EXPECT_TRUE(t.Units.empty());
    EXPECT_EQ(t.ItemPrice[2001], 0);
    EXPECT_TRUE(t.ItemName[1100].empty());
    EXPECT_TRUE(t.ItemValueText[712].empty());
}

}  // namespace
