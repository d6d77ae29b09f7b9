#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "mapfile/map_file.h"
#include "runtime/core/image.h"
#include "tests/startup/installed_game.h"

namespace {

using startup_e2e::GameRun;
using startup_e2e::InstalledGame;

// The pointer over a vertex tile on the tab "Bodenart" and over a cell on "Einheiten/Gebäude", the view
// unscrolled.
std::string Vertex(int x, int y, const char* buttons) {
    // The grid starts at pixel (380, 22) with tiles of 30 pixels; adding 15 aims at the middle of
    // a tile. Vertex(9, 9, ...) gives 665, 307.
    return "mouse " + std::to_string(380 + 30 * x + 15) + " " + std::to_string(22 + 30 * y + 15) + " " +
           buttons + "\n";
}
// Without the half tile that Vertex adds: cell (5, 7) gives 530, 232.
std::string Cell(int cx, int cy, const char* buttons) {
    return "mouse " + std::to_string(380 + 30 * cx) + " " + std::to_string(22 + 30 * cy) + " " + buttons +
           "\n";
}
// The release at the same spot leaves no button held, so that the next Click is a new press.
std::string Click(int cx, int cy) {
    return Cell(cx, cy, "left") + Cell(cx, cy, "none");
}

class EditorE2eTest : public ::testing::Test {
  protected:
    GameRun Run(const std::string& script, const std::string& answers) {
        game.Write("input.txt", script);
        game.Write("answers.txt", answers);
        GameRun run = game.RunProgram("Editor", {"ZORVAK_INPUT=" + game.Daten("input.txt"),
                                                 "ZORVAK_ANSWERS=" + game.Daten("answers.txt")});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_FALSE(run.trace.empty());
        if (!run.trace.empty()) {
            EXPECT_EQ(run.trace.back(), "exit\t0");
        }
        return run;
    }
    std::string Path(std::string_view datenName) { return "path " + game.Daten(datenName) + "\n"; }
    static bool Has(const GameRun& run, std::string_view line) {
        return std::find(run.trace.begin(), run.trace.end(), line) != run.trace.end();
    }
    // The lines of the n-th "dump" (from 0); each begins with the tab panel 1.
    static std::vector<std::string> Dump(const GameRun& run, int n) {
        std::vector<std::string> lines;
        for (const std::string& line : run.trace) {
            if (line.starts_with("gadget\t1\t")) --n;
            if (n == -1 && line.starts_with("gadget\t")) lines.push_back(line);
        }
        return lines;
    }
    // Those of the lines that begin like one of the wanted ones (up to the state), in the dump's order.
    static std::vector<std::string> Lines(const std::vector<std::string>& dump,
                                          const std::vector<std::string>& wanted) {
        std::vector<std::string> found;
        for (const std::string& line : dump)
            for (const std::string& w : wanted)
                if (line.substr(0, line.rfind('\t')) == w.substr(0, w.rfind('\t'))) found.push_back(line);
        return found;
    }
    InstalledGame game;
};

TEST_F(EditorE2eTest, AShippedMapOpenedAndSavedKeepsItsBytes) {
    GameRun run = Run("menu 12\nmenu 13\nclose\n",
                      Path("KARTEN/Sofortkampf/Duenenpass.karte") + Path("KARTEN/Sofortkampf/Kopie"));
    EXPECT_EQ(game.Read("KARTEN/Sofortkampf/Kopie.karte"), game.Read("KARTEN/Sofortkampf/Duenenpass.karte"));
    // The literal is split after \x96 because a hex escape takes in all hex digits that follow,
    // and the "ff" of "ffnen" would count as such. Comparing the whole trace also proves that no
    // message box came up.
    EXPECT_EQ(run.trace, (std::vector<std::string>{"dialog\topen\t\xC3\x96"
                                                   "ffnen ...",
                                                   "dialog\tsave\tSpeichern ...", "exit\t0"}));
}

TEST_F(EditorE2eTest, APaintedMapWithPlacedObjectsIsCheckedAndSaved) {
    // Entry 2 of combo 111 is chosen before the single click at vertex (9, 9), and the player and
    // type are set before the click that places each object. The infantry is placed with player 2
    // still selected from the start point before it.
    std::string script =
        "menu 11\nclick 301\ntext 611 Erobere\\nden Pass\nselect 2 1\ntext 631 [player]1\n"
        "click 105\nselect 111 2\n" +
        Vertex(9, 9, "left") + Vertex(9, 9, "none") + "select 1 1\n" + Click(5, 7) + "select 211 1\n" +
        Click(12, 3) + "select 201 2\ntext 221 3\n" + Click(6, 7) + "dump\nmenu 13\nclose\n";
    GameRun run = Run(script, Path("KARTEN/Sofortkampf/Neu"));

    mapfile::MapFile expected = mapfile::NewMap(50, 50);
    expected.TaskText = {"Erobere", "den Pass"};
    // One empty line, not an empty list: the text area was left blank.
    expected.BackgroundText = {""};
    expected.Script = {"[player]1"};
    // One click with the chosen size paints 3 x 3 vertices, and the clicked one is the top-left: 9
    // to 11 on both axes.
    for (int x = 9; x <= 11; ++x)
        for (int y = 9; y <= 11; ++y) mapfile::SetGroundCode(expected, x, y, 5);
    // The fields are type, x, y, player and the value of field 221, whereas the list rows dumped
    // below put the player before x and y.
    expected.Objects = {
        {"900", "5", "7", "1", "0"}, {"900", "12", "3", "2", "0"}, {"2101", "6", "7", "2", "3"}};
    EXPECT_EQ(game.Read("KARTEN/Sofortkampf/Neu.karte"), mapfile::EncodeMap(expected).value());

    EXPECT_TRUE(Has(run,
                    "gadget\t202\tlist\t900|Spieler-Startpunkt|1|5|7|0|100010\\n"
                    "900|Spieler-Startpunkt|2|12|3|0|100020\\n2101|Infanterie|2|6|7|3|100030\t-1"));
    // "Sofortkampf" greys out the briefing, which is saved all the same.
    EXPECT_TRUE(Has(run, "gadget\t611\ttextarea\tErobere\\nden Pass\t0,disabled"));
    EXPECT_TRUE(Has(run, "gadget\t631\ttextarea\t[player]1\t0"));
}

TEST_F(EditorE2eTest, RowsAreSelectedChangedAndDeleted) {
    // Row 3 (infantry of player 1 at 12, 15) is moved to (20, 21) by "Ändern"; row 2 is deleted.
    std::string script =
        "menu 12\nselect 202 2\ndump\ntext 231 20\ntext 241 21\nclick 204\nselect 202 1\nclick 203\n"
        "dump\nmenu 13\nclose\n";
    GameRun run =
        Run(script, Path("KARTEN/Sofortkampf/Duenenpass.karte") + Path("KARTEN/Mission/Geaendert.karte"));

    std::optional<mapfile::ReadResult> shipped =
        mapfile::ParseMap(game.Read("KARTEN/Sofortkampf/Duenenpass.karte"));
    ASSERT_TRUE(shipped);
    mapfile::MapFile expected = shipped->Map;
    // The change comes before the erase, as in the script; the other way round the infantry would
    // be at index 1.
    expected.Objects[2] = {"2101", "20", "21", "1", "0"};
    expected.Objects.erase(expected.Objects.begin() + 1);
    EXPECT_EQ(game.Read("KARTEN/Mission/Geaendert.karte"), mapfile::EncodeMap(expected).value());

    EXPECT_TRUE(Has(run, "gadget\t201\tcombo\tInfanterie\t2"));
    EXPECT_TRUE(Has(run, "gadget\t231\ttext\t12\t0"));
    EXPECT_TRUE(Has(run, "gadget\t241\ttext\t15\t0"));
    EXPECT_TRUE(Has(run, "gadget\t301\toption\tSofortkampf\t1"));
    // Only the first two rows are spelled out, as the shipped map has more. The last cell follows
    // the row's position: the infantry, now second, shows 100020. The "-1" at the end of the line
    // means that deleting left no row selected.
    const std::string list =
        "gadget\t202\tlist\t900|Spieler-Startpunkt|1|13|13|0|100010\\n"
        "2101|Infanterie|1|20|21|0|100020\\n";
    EXPECT_TRUE(std::any_of(run.trace.begin(), run.trace.end(), [&](const std::string& l) {
        return l.starts_with(list) && l.ends_with("\t-1");
    }));
}

TEST_F(EditorE2eTest, TheRightButtonScrollsAndASelectedRowIsCentred) {
    // Dragged 60 pixels up and left, the pointer over cell (5, 7) of the unscrolled view is over cell (7, 9).
    // Selecting that row scrolls by 300 - 30 * 7 and 300 - 30 * 9, which puts cell (10, 10) at (770, 352).
    std::string script =
        "click 301\nmouse 600 300 none\nmouse 540 240 right\nmouse 540 240 none\nselect 1 1\n" + Click(5, 7) +
        "select 202 0\nselect 211 1\nmouse 770 352 left\nmouse 770 352 none\n" + "menu 13\nclose\n";
    Run(script, Path("KARTEN/Sofortkampf/Verschoben"));
    std::optional<mapfile::ReadResult> read =
        mapfile::ParseMap(game.Read("KARTEN/Sofortkampf/Verschoben.karte"));
    ASSERT_TRUE(read && read->Complete);
    // The drag of 60 pixels is two cells, so 5 + 2 and 7 + 2 give (7, 9). The second click is 380
    // + 300 + 90 and 22 + 300 + 30, the scroll after centring being (90, 30).
    EXPECT_EQ(read->Map.Objects, (std::vector<mapfile::MapObjectLine>{{"900", "7", "9", "1", "0"},
                                                                      {"900", "10", "10", "2", "0"}}));
}

TEST_F(EditorE2eTest, TheControlsStartWithTheirDefaults) {
    GameRun run = Run("dump\nclose\n", "");
    // Neither 301 nor 302 is on at the start, so scripts that save a new map must choose one
    // first.
    for (const char* line :
         {"gadget\t1\ttabs\tBodenart\t0", "gadget\t101\toption\tErde (Baugebiet)\t1",
          "gadget\t111\tcombo\t1 * 1 Felder\t0", "gadget\t201\tcombo\tSpieler-Startpunkt\t37",
          "gadget\t211\tcombo\t1\t0", "gadget\t221\ttext\t0\t0", "gadget\t231\ttext\t1\t0",
          "gadget\t202\tlist\t\t-1", "gadget\t301\toption\tSofortkampf\t0", "gadget\t302\toption\tMission\t0",
          "gadget\t401\tslider\t50\t50", "gadget\t402\tlabel\t50\t0", "gadget\t2\ttabs\tTexte\t0",
          "gadget\t400\tlabel\tH\xC3\xB6he\t0"})
        EXPECT_TRUE(Has(run, line)) << line;
}

TEST_F(EditorE2eTest, AnEmptyObjectLineIsARowThatAChangeFillsWithoutAPlayer) {
    // Its empty "Gr" leaves the player list without a selection, so "Ändern" writes an empty "Gr"; its empty
    // "Element" chooses the type list's second entry.
    std::string map = game.Read("KARTEN/Sofortkampf/Duenenpass.karte");
    // The offset stays valid after the insertion and then points at the new empty line, which lies
    // at the end of the object rows.
    const size_t tasks = map.find("{Aufgaben}");
    map.insert(tasks, "\r\n");
    game.Write("KARTEN/Mission/Leer.karte", map);
    GameRun run = Run("menu 12\nselect 202 8\nclick 204\ndump\nmenu 13\nclose\n",
                      Path("KARTEN/Mission/Leer.karte") + Path("KARTEN/Mission/Voll.karte"));
    EXPECT_TRUE(Has(run, "gadget\t211\tcombo\t\t-1"));
    // The text comes from a map in Sofortkampf, yet Mission is on: the choice follows the folder
    // the map was opened from.
    EXPECT_TRUE(Has(run, "gadget\t302\toption\tMission\t1"));
    // Fills the empty line in place, in front of its CR LF, so the rest of the file must be
    // unchanged byte for byte.
    map.insert(tasks, " 2002                    ");
    EXPECT_EQ(game.Read("KARTEN/Mission/Voll.karte"), map);
}

TEST_F(EditorE2eTest, ANarrowerMapHidesItsLastColumnsWithoutChangingThem) {
    // Erde on vertex (45, 5), reached with the view dragged 900 pixels left, is not saved at a width of 40
    // and is there again at 50.
    std::string script = "click 301\nselect 1 1\n" + Click(2, 2) + "select 211 1\n" + Click(4, 4) +
                         "select 1 0\nmouse 950 300 none\nmouse 50 300 right\n" + Vertex(15, 5, "left") +
                         Vertex(15, 5, "none") +
                         "slider 401 40\ndump\nmenu 13\nslider 401 50\nmenu 13\nclose\n";
    GameRun run =
        Run(script, Path("KARTEN/Sofortkampf/Schmal.karte") + Path("KARTEN/Sofortkampf/Breit.karte"));
    EXPECT_TRUE(Has(run, "gadget\t402\tlabel\t40\t0"));
    std::optional<mapfile::ReadResult> narrow =
        mapfile::ParseMap(game.Read("KARTEN/Sofortkampf/Schmal.karte"));
    std::optional<mapfile::ReadResult> wide = mapfile::ParseMap(game.Read("KARTEN/Sofortkampf/Breit.karte"));
    ASSERT_TRUE(narrow && narrow->Complete && wide && wide->Complete);
    EXPECT_EQ(narrow->Map.Width, 40);
    EXPECT_EQ(narrow->Map.Ground, std::string(40 * 50, '2'));
    EXPECT_EQ(wide->Map.Width, 50);
    std::string ground(50 * 50, '2');
    // The ground is stored column by column, at x * height + y: vertex (45, 5) is character 2255.
    // A width of 40 keeps only the first 2000, so the painted vertex falls outside.
    ground[45 * 50 + 5] = '1';
    EXPECT_EQ(wide->Map.Ground, ground);
}

TEST_F(EditorE2eTest, FaultsAreReportedAndNothingIsSaved) {
    // One start point and no game type give both faults in one report.
    std::string script = "select 1 1\n" + Click(3, 3) + "menu 13\nclose\n";
    GameRun run = Run(script, Path("KARTEN/Sofortkampf/Nie.karte"));
    EXPECT_FALSE(game.Exists("KARTEN/Sofortkampf/Nie.karte"));
    EXPECT_TRUE(
        Has(run,
            "msgbox\tBericht\tFEHLER 001 : Bitte w\xC3\xA4hlen sie ein Spieltyp aus (Sofortkampf/Mission)!\\n"
            "FEHLER 002 : Es gibt zu wenig Spieler auf dieser Karte (min. 2).\\n"));
    // The path in the answers goes unused, because the check comes before the save dialog.
    EXPECT_FALSE(Has(run, "dialog\tsave\tSpeichern ..."));
}

TEST_F(EditorE2eTest, APictureBecomesTheGroundAndTheSize) {
    rt::Image picture(60, 45, rt::Argb(255, 128, 0));
    // One brown row at y = 20 across the full width; below, its right end at x = 59 must have code
    // 1 and the orange vertex under it code 2.
    for (int x = 0; x < 60; ++x) picture.At(x, 20) = rt::Argb(128, 64, 0);
    std::vector<uint8_t> bmp = rt::EncodeBmp24(picture);
    game.Write("KARTEN/bild.bmp", std::string(bmp.begin(), bmp.end()));
    // Ends through menu 14 instead of "close", and Run expects the same clean exit.
    std::string script = "menu 121\nclick 302\nselect 1 1\n" + Click(2, 2) + "select 211 1\n" + Click(4, 4) +
                         "dump\nmenu 13\nmenu 14\n";
    GameRun run = Run(script, Path("KARTEN/bild.bmp") + Path("KARTEN/Mission/Bild"));
    std::optional<mapfile::ReadResult> read = mapfile::ParseMap(game.Read("KARTEN/Mission/Bild.karte"));
    ASSERT_TRUE(read && read->Complete);
    EXPECT_EQ(read->Map.Width, 60);
    EXPECT_EQ(read->Map.Height, 45);
    EXPECT_EQ(mapfile::GroundCode(read->Map, 59, 20), 1);
    EXPECT_EQ(mapfile::GroundCode(read->Map, 59, 21), 2);
    EXPECT_EQ(read->Map.Objects.size(), 2u);
    EXPECT_TRUE(Has(run, "gadget\t402\tlabel\t60\t0"));
    EXPECT_TRUE(Has(run, "gadget\t412\tlabel\t45\t0"));
}

// The two game types form a group of their own: the ground options beside them keep their choice, and the
// briefing follows the type that is selected.
TEST_F(EditorE2eTest, TheGameTypesExcludeEachOtherAndNothingElse) {
    GameRun run = Run("click 103\nclick 301\nclick 302\ndump\nclick 302\nclick 301\ndump\nclose\n", "");
    const std::vector<std::string> mission = {
        "gadget\t103\toption\tW\xC3\xBCste\t1", "gadget\t301\toption\tSofortkampf\t0",
        "gadget\t302\toption\tMission\t1", "gadget\t611\ttextarea\t\t0"};
    const std::vector<std::string> skirmish = {
        "gadget\t103\toption\tW\xC3\xBCste\t1", "gadget\t301\toption\tSofortkampf\t1",
        "gadget\t302\toption\tMission\t0", "gadget\t611\ttextarea\t\t0,disabled"};
    EXPECT_EQ(Lines(Dump(run, 0), mission), mission);
    EXPECT_EQ(Lines(Dump(run, 1), skirmish), skirmish);
}

// A map that cannot be written is told in a box and stays in the editor: the next save writes it whole.
TEST_F(EditorE2eTest, AFailedSaveIsToldAndTheMapStays) {
    std::filesystem::create_directory(game.Daten("KARTEN/Sofortkampf/Ordner.karte"));
    GameRun run = Run("menu 12\nmenu 13\nmenu 13\nclose\n", Path("KARTEN/Sofortkampf/Duenenpass.karte") +
                                                                Path("KARTEN/Sofortkampf/Ordner") + "ok\n" +
                                                                Path("KARTEN/Sofortkampf/Zweiter"));
    EXPECT_TRUE(Has(run, "msgbox\tFEHLER\tDatei \"" + game.Daten("KARTEN/Sofortkampf/Ordner.karte") +
                             "\" konnte nicht gespeichert werden!"));
    EXPECT_TRUE(std::filesystem::is_directory(game.Daten("KARTEN/Sofortkampf/Ordner.karte")));
    EXPECT_EQ(game.Read("KARTEN/Sofortkampf/Zweiter.karte"),
              game.Read("KARTEN/Sofortkampf/Duenenpass.karte"));
}

// A map file cut short is told and opens nothing: the map that was open is saved as it was.
TEST_F(EditorE2eTest, AMapFileCutShortIsToldAndTheOpenMapStays) {
    const std::string shipped = game.Read("KARTEN/Sofortkampf/Duenenpass.karte");
    game.Write("KARTEN/Mission/Kurz.karte", shipped.substr(0, shipped.find("{Objekte}")));
    GameRun run = Run("menu 12\nmenu 12\nmenu 13\nclose\n", Path("KARTEN/Sofortkampf/Duenenpass.karte") +
                                                                Path("KARTEN/Mission/Kurz.karte") + "ok\n" +
                                                                Path("KARTEN/Sofortkampf/Gleich"));
    EXPECT_TRUE(Has(run, "msgbox\tFEHLER\tDatei \"" + game.Daten("KARTEN/Mission/Kurz.karte") +
                             "\" konnte nicht geladen werden!"));
    EXPECT_EQ(game.Read("KARTEN/Sofortkampf/Gleich.karte"), shipped);
}

TEST_F(EditorE2eTest, TheHelpPageIsHandedToTheDesktop) {
    GameRun run = Run("menu 31\nclose\n", "");
    // Just the "open" line and the exit; the size must hold before trace[0] is read.
    ASSERT_EQ(run.trace.size(), 2u);
    EXPECT_TRUE(run.trace[0].starts_with("open\t")) << run.trace[0];
    EXPECT_TRUE(run.trace[0].ends_with("/ZORVAK/DATEN/Hilfe.html")) << run.trace[0];
}

}  // namespace
