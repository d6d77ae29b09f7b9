// The first skirmish map and the first mission replaced by empty, cut, noisy, oversized and absurd map
// files and started through the menus: a file beyond the reader's limit or without ground starts nothing
// and the menu stays (its "Beenden" still works); any other file starts a map brought within the limits.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/game/game_runs.h"
#include "tests/hostile/hostile_files.h"
#include "tests/startup/menu_script.h"

namespace hostile_e2e {
namespace {

enum class MapOutcome { StaysInMenu, Starts };

struct MapKind {
    const char* map;  // the first of its list
    int listY;        // "Sofortkampf" or "Mission" in the single-player menu
};
constexpr MapKind kSkirmish{"Sofortkampf/Duenenpass", 200};
constexpr MapKind kMission{"Mission/1-Landung", 260};

// The first occurrence of a text replaced.
Damage Replaced(std::string from, std::string to) {
    return [from, to](const std::string& intact) {
        std::string bytes = intact;
        const size_t at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) bytes.replace(at, from.size(), to);
        return bytes;
    };
}

// Where the ground line (the line after "Y : H") starts.
size_t GroundStart(const std::string& bytes) {
    return bytes.find("\r\n", bytes.find("\r\nY : ") + 2) + 2;
}

std::string CutBeforeTheGround(const std::string& intact) {
    return intact.substr(0, GroundStart(intact));
}

Damage GroundReplaced(char digit) {
    return [digit](const std::string& intact) {
        std::string bytes = intact;
        const size_t start = GroundStart(bytes);
        const size_t end = bytes.find("\r\n", start);
        bytes.replace(start, end - start, std::string(end - start, digit));
        return bytes;
    };
}

// The object block replaced by start points and objects of absurd ids, cells, owners and delays, beside a
// few that the map takes (player 1's on cell 0, 0).
std::string AbsurdObjects(const std::string& intact) {
    std::string lines = "  900-9999-9999    1    0\r\n  900   10   10    7    0\r\n";
    for (const char* id : {"99999", "-9999", " 2101", " 1200", " 1300"})
        for (const char* cell : {"99999-9999", "   -1   -1", "  161  161", "    0    0"})
            for (const char* owner : {"    0", "   -1", "99999", "    1"})
                lines += std::string(id) + cell + owner + "-9999\r\n";
    std::string bytes = intact;
    const size_t start = bytes.find("{Objekte}\r\n") + 11, end = bytes.find("{Aufgaben}");
    bytes.replace(start, end - start, lines);
    return bytes;
}

std::string Lines(int count, const std::string& line) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += line + "\r\n";
    return lines;
}

// The script block grown past the reader's 4 MB.
std::string BeyondTheLimit(const std::string& intact) {
    return Replaced("<Befehle>\r\n", "<Befehle>\r\n" + std::string(4u << 20, ';') + "\r\n")(intact);
}

struct MapCase {
    MapKind kind;
    const char* damage;
    Damage make;
    MapOutcome outcome;
    int32_t width = 0, height = 0;  // MapWidth and MapHeight of a map that starts
    Placement placement = Placement::Bytes;
};

void PrintTo(const MapCase& c, std::ostream* out) {
    *out << c.kind.map << " " << c.damage;
}

class MapFileDamage : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapFileDamage, StartsWithinTheLimitsOrStaysInTheMenu) {
    const MapCase& c = GetParam();
    InstalledGame game;
    const std::string file = "KARTEN/" + std::string(c.kind.map) + ".karte";
    Place(game, file, c.placement, c.make ? c.make(game.Read(file)) : "");
    // "Einzelspieler", the list, "Starten"; then back to the main menu and "Beenden", "Ja".
    startup_e2e::MenuScript script;
    script.ClickAt(100, 320).ClickAt(100, c.kind.listY).ClickAt(760, 680).Wait(5).Quit(3);
    game.Write("input.txt", script.Text());
    const GameRun run = game.Run({"ZORVAK_INPUT=" + game.Daten("input.txt"), "ZORVAK_SAVE_AT=1",
                                  "ZORVAK_SEED=1", "ZORVAK_EXIT_AFTER=" + std::to_string(script.At() + 100)});
    ExpectOrderlyEnd(run, 0);
    if (c.outcome == MapOutcome::StaysInMenu) {
        EXPECT_FALSE(GameStarted(run));
        EXPECT_TRUE(game.Exists("Konfigurationen.ini")) << "\"Beenden\" in the menu";
        return;
    }
    EXPECT_GT(game_e2e::GameEntryFlip(run, c.kind.map), 0);
    const std::optional<play::ParsedSaveGame> save = game_e2e::FrameSave(game, 1);
    ASSERT_TRUE(save) << "the running world saves and loads again";
    EXPECT_EQ(save->Game->MapWidth, c.width);
    EXPECT_EQ(save->Game->MapHeight, c.height);
}

std::vector<MapCase> Cases() {
    std::vector<MapCase> cases;
    for (const MapKind& kind : {kSkirmish, kMission}) {
        const auto stays = MapOutcome::StaysInMenu;
        cases.push_back({kind, "Empty", Empty, stays});
        cases.push_back({kind, "Noise", NoiseOfItsSize, stays});
        cases.push_back({kind, "CutBeforeTheGround", CutBeforeTheGround, stays});
        cases.push_back({kind, "GroundOfNoTerrain", GroundReplaced('9'), stays});
        cases.push_back({kind, "BeyondTheLimit", BeyondTheLimit, stays});
        cases.push_back({kind, "BeyondEveryReader", nullptr, stays, 0, 0, Placement::BeyondEveryReader});
    }
    // Cut inside the ground: the missing vertices take the one before them, and nothing is placed.
    cases.push_back({kSkirmish, "FirstHalf", FirstHalf, MapOutcome::Starts, 65, 65});
    cases.push_back({kMission, "FirstHalf", FirstHalf, MapOutcome::Starts, 81, 81});
    cases.push_back({kSkirmish, "SizesBeyondTheLimits",
                     [](const std::string& intact) {
                         return Replaced("\r\nY : 64\r\n", "\r\nY : -99999\r\n")(
                             Replaced("\r\nX : 64\r\n", "\r\nX : 99999\r\n")(intact));
                     },
                     MapOutcome::Starts, 161, 41});
    cases.push_back({kMission, "ObjectsOutsideEveryLimit", AbsurdObjects, MapOutcome::Starts, 81, 81});
    // Texts within the map reader's limits but beyond a save's: the game still saves.
    cases.push_back({kMission, "BriefingOfMoreThanAMegabyte",
                     Replaced("<Aufgabe>\r\n", "<Aufgabe>\r\n" + Lines(4000, std::string(300, 'A'))),
                     MapOutcome::Starts, 81, 81});
    cases.push_back({kSkirmish, "MissionLineOfMoreThan64Kilobytes",
                     Replaced("<Befehle>\r\n", "<Befehle>\r\n[kill]" + std::string(70000, '1') + "\r\n"),
                     MapOutcome::Starts, 65, 65});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, MapFileDamage, ::testing::ValuesIn(Cases()), [](const auto& info) {
    std::string kind = info.param.kind.map;
    return kind.substr(0, kind.find('/')) + info.param.damage;
});

}  // namespace
}  // namespace hostile_e2e
