// The built game program run from a fresh copy of the installation image: start-up, the loading screen as
// it is shown, the first run's generators, and the ways start-up ends.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/image.h"
#include "runtime/core/numbers.h"
#include "tests/startup/installed_game.h"
#include "tests/startup/menu_script.h"

namespace {

using startup_e2e::GameRun;
using startup_e2e::InstalledGame;
using startup_e2e::MenuScript;

// The flip that shows the finished loading screen: 0 percent, 49 steps of the pictures, 6 of the sounds,
// then 100 percent once more.
constexpr int kLoadedFlip = 57;

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int Position(const std::vector<std::string>& lines, const std::string& line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

std::string Config(const std::string& group, const std::string& keyLine) {
    return "[ " + group + " ]\r\n" + keyLine + "\r\n";
}

// The tolerance itself still counts as near: with 12, a channel of 100 matches 112 but not 113.
// One channel too far off is enough to fail, and alpha is not compared.
bool Near(uint32_t a, uint32_t b, int tolerance) {
    return std::abs(rt::RedOf(a) - rt::RedOf(b)) <= tolerance &&
           std::abs(rt::GreenOf(a) - rt::GreenOf(b)) <= tolerance &&
           std::abs(rt::BlueOf(a) - rt::BlueOf(b)) <= tolerance;
}

struct Part {
    int x, y, w, h;
};

// The pixels of a bar part are one colour, and the pixels just outside its ends and edges are not.
constexpr int kTolerance = 12;

void ExpectBarPart(const rt::Image& shot, Part part, const std::string& what) {
    SCOPED_TRACE(what + " at " + std::to_string(part.x) + "," + std::to_string(part.y) + " " +
                 std::to_string(part.w) + "x" + std::to_string(part.h));
    // The middle pixel sets the colour for the whole part. ASSERT stops at the first pixel that
    // differs and leaves just this function; ExpectBar goes on with its next part.
    const uint32_t colour = shot.At(part.x + part.w / 2, part.y + part.h / 2);
    for (int y = part.y; y < part.y + part.h; ++y)
        for (int x = part.x; x < part.x + part.w; ++x)
            ASSERT_TRUE(Near(shot.At(x, y), colour, kTolerance)) << x << "," << y;
    // Each side is probed once, one pixel out at its middle, so a part must keep at least a
    // pixel's distance from the edges of the shot.
    const int midY = part.y + part.h / 2, midX = part.x + part.w / 2;
    EXPECT_FALSE(Near(shot.At(part.x - 1, midY), colour, kTolerance)) << "left of the part";
    EXPECT_FALSE(Near(shot.At(part.x + part.w, midY), colour, kTolerance)) << "right of the part";
    EXPECT_FALSE(Near(shot.At(midX, part.y - 1), colour, kTolerance)) << "above the part";
    EXPECT_FALSE(Near(shot.At(midX, part.y + part.h), colour, kTolerance)) << "below the part";
}

// The bar of the loading screen at percent p: the filled part from R(262 S) + 2, R(5 p S) - 2 wide, the
// empty part after it up to R(262 S) + R(500 S) - 2; a part without width is not there.
void ExpectBar(const rt::Image& shot, double s, int percent) {
    SCOPED_TRACE("bar at " + std::to_string(percent) + " percent");
    const auto r = [s](double v) { return rt::Round(v * s); };
    // At s = 1 and 45 percent: y = 386, h = 12, filled = 225. The filled part covers columns 264
    // to 486 and the empty one 487 to 759, so they touch, and each is the other's neighbour in the
    // outside checks. At 0 percent the filled width is -2, and at 100 percent the empty one is, so
    // that part is skipped.
    const int x = r(262), y = r(384) + 2, h = r(16) - 4, filled = r(5.0 * percent);
    const Part filledPart{x + 2, y, filled - 2, h}, emptyPart{x + filled, y, r(500) - filled - 2, h};
    if (filledPart.w > 0) ExpectBarPart(shot, filledPart, "filled");
    if (emptyPart.w > 0) ExpectBarPart(shot, emptyPart, "empty");
    if (filledPart.w > 0 && emptyPart.w > 0) {
        EXPECT_FALSE(Near(shot.At(filledPart.x, y), shot.At(emptyPart.x, y), kTolerance));
    }
}

// The logo square at (R(256 S), R(128 S)), R(512 S) wide: nothing is drawn outside it, and the band under
// the bar reaches from its left to its right edge.
void ExpectLogo(const rt::Image& shot, double s) {
    const auto r = [s](double v) { return rt::Round(v * s); };
    // At s = 1 the square covers columns 256 to 767 and rows 128 to 639. The mask drops the top
    // byte, so black is recognised by its colour channels alone.
    const int x0 = r(256), y0 = r(128), side = r(512);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (x < x0 || x >= x0 + side || y < y0 || y >= y0 + side) {
                ASSERT_EQ(shot.At(x, y) & 0xFFFFFFu, 0u) << "outside the logo at " << x << "," << y;
            }
    const int bandY = y0 + r(264);
    EXPECT_NE(shot.At(x0 + r(6), bandY) & 0xFFFFFFu, 0u);
    EXPECT_NE(shot.At(x0 + side - 1 - r(6), bandY) & 0xFFFFFFu, 0u);
}

TEST(GameStartUp, RunsToTheFinishedLoadingScreenAndEndsOrderly) {
    InstalledGame game;
    // Puts the file there first, so that its absence after the run shows that start-up deleted it.
    game.Write("SAVE/_MehrspielerNWI.sav", "left over from a network game");
    // The intro's first frame ends the run with its flip.
    const GameRun run = game.Run({"ZORVAK_EXIT_AFTER=58", "ZORVAK_SHOT_AT=57"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.trace, (std::vector<std::string>{"sound\t5002\t100\t0", "exit\t0"}));
    EXPECT_FALSE(game.Exists("SAVE/_MehrspielerNWI.sav"));
    // Without a configuration file the screen is 1024 x 768; nothing was saved.
    const rt::Image shot = game.Shot(57);
    EXPECT_EQ(shot.width, 1024);
    EXPECT_EQ(shot.height, 768);
    EXPECT_FALSE(game.Exists("Konfigurationen.ini"));
    // The last globe slice stays in the data folder.
    EXPECT_EQ(game.Read("BMP/BMP.bmp").size(), 54u + 24u * 3u);
}

// One screen size to test: auf is the value of the key Auf in the configuration, and each pair
// names a flip and the percentage its bar must show.
struct ScreenCase {
    int auf;
    int width, height;
    std::vector<std::pair<int, int>> flipsAndPercents;
};

// GoogleTest finds this by argument-dependent lookup and prints the size in its messages in place
// of the struct's bytes.
void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height;
}

class LoadingScreenShots : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(LoadingScreenShots, BarAndLogoWhereTheyBelong) {
    const ScreenCase& c = GetParam();
    InstalledGame game;
    // 3 is the size used without a configuration file, so that case writes none and tests the
    // default.
    if (c.auf != 3) game.Write("Konfigurationen.ini", Config("Grafik", "Auf = " + std::to_string(c.auf)));
    std::string shots;
    // Gives "1,4,13,34,57," for the 800 x 600 case; the list ends in a comma, which the reader of
    // ZORVAK_SHOT_AT has to accept.
    for (const auto& [flip, percent] : c.flipsAndPercents) shots += std::to_string(flip) + ",";
    const GameRun run =
        game.Run({"ZORVAK_EXIT_AFTER=" + std::to_string(kLoadedFlip), "ZORVAK_SHOT_AT=" + shots});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const double s = c.width / 1024.0;
    for (const auto& [flip, percent] : c.flipsAndPercents) {
        SCOPED_TRACE("flip " + std::to_string(flip));
        const rt::Image shot = game.Shot(flip);
        // The size is asserted before the pixel checks, since these read at places that a smaller
        // picture would not have.
        ASSERT_EQ(shot.width, c.width);
        ASSERT_EQ(shot.height, c.height);
        ExpectBar(shot, s, percent);
        ExpectLogo(shot, s);
    }
}

// Flip 1 shows 0 percent, flips 2 to 50 the steps of the pictures and 51 to 56 those of the
// sounds. The sounds add 5 percent each, from 75 at flip 51 to 100 at flip 56. The pictures go
// fast up to 55 percent at flip 13 and then slowly, reaching 73 at flip 50. A new loading step
// shifts the flips after it, here as well as in kLoadedFlip and kLoadedFlips.
INSTANTIATE_TEST_SUITE_P(
    , LoadingScreenShots,
    ::testing::Values(ScreenCase{3,
                                 1024,
                                 768,
                                 {{1, 0},
                                  {2, 5},
                                  {3, 10},
                                  {6, 25},
                                  {10, 45},
                                  {11, 45},
                                  {12, 50},
                                  {13, 55},
                                  {14, 55},
                                  {33, 64},
                                  {50, 73},
                                  {51, 75},
                                  {53, 85},
                                  {56, 100},
                                  {kLoadedFlip, 100}}},
                      ScreenCase{2, 800, 600, {{1, 0}, {4, 15}, {13, 55}, {34, 65}, {kLoadedFlip, 100}}}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// At 1024 x 768 the logo is drawn at its own size: the shot shows its pixels (the bar's rows aside).
TEST(GameStartUp, LogoShownPixelForPixelAt1024) {
    InstalledGame game;
    const GameRun run = game.Run({"ZORVAK_EXIT_AFTER=57", "ZORVAK_SHOT_AT=57"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const rt::Image shot = game.Shot(57);
    const std::string bytes = game.Read("BMP/LOGO.jpg");
    const std::optional<rt::Image> logo =
        rt::DecodeJpeg({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    ASSERT_TRUE(logo);
    ASSERT_EQ(logo->width, 512);
    for (int y = 0; y < 512; ++y) {
        // Rows 258 to 269 of the logo are rows 386 to 397 of the screen, the 12 rows that
        // ExpectBar checks as the bar.
        if (y >= 258 && y < 270) continue;
        for (int x = 0; x < 512; ++x)
            ASSERT_TRUE(Near(shot.At(256 + x, 128 + y), logo->At(x, y), 3)) << x << "," << y;
    }
}

TEST(GameStartUp, MissingBarPictureEndsBeforeAnythingIsShown) {
    InstalledGame game;
    game.Remove("BMP/ICON/50b.bmp");
    // The limit of 60 flips just ends a run that gets past the missing picture. Shot 1 is asked
    // for to learn whether a first flip took place.
    const GameRun run = game.Run({"ZORVAK_EXIT_AFTER=60", "ZORVAK_SHOT_AT=1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        run.trace,
        (std::vector<std::string>{
            "msgbox\tXQ_VT_Procedure\t! FEHLER !  Datei \"BMP\\ICON\\50b.bmp\" konnte nicht geladen werden!",
            "exit\t1"}));
    // No shot means no first flip, and no BMP.bmp means that start-up stopped before it wrote a
    // globe slice.
    EXPECT_FALSE(game.Exists("shot1.bmp"));
    EXPECT_FALSE(game.Exists("BMP/BMP.bmp"));
}

class MissingBitmap : public ::testing::TestWithParam<const char*> {};

TEST_P(MissingBitmap, EndsTheProgramWithTheBoxNamingTheFile) {
    std::string name = GetParam();
    // name keeps the backslashes that the message box shows, while the file is removed under the
    // path with slashes.
    std::string onDisk = name;
    std::replace(onDisk.begin(), onDisk.end(), '\\', '/');
    InstalledGame game;
    game.Remove(onDisk);
    const GameRun run = game.Run({"ZORVAK_EXIT_AFTER=60"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.trace, (std::vector<std::string>{"msgbox\tXQ_VT_Procedure\t! FEHLER !  Datei \"" + name +
                                                       "\" konnte nicht geladen werden!",
                                                   "exit\t1"}));
}

INSTANTIATE_TEST_SUITE_P(
    , MissingBitmap,
    ::testing::Values("BMP\\ICON\\50a.bmp", "BMP\\Explosion_-1.bmp", "BMP\\Sandsturm.bmp", "BMP\\O\\15.bmp",
                      "BMP\\O\\Radarzentrale(.bmp", "BMP\\E\\Bagger =.bmp", "BMP\\M\\M_Sammler.bmp",
                      "BMP\\B\\Wueste-Stein-34.bmp", "BMP\\B\\DEKO_Skelett.bmp", "BMP\\Oberflaeche1.bmp",
                      "BMP\\ICON\\%.bmp", "BMP\\ICON\\Maus_Team4.bmp", "BMP\\ICON\\ZOOM_+.bmp"),
    [](const auto& info) {
        // GoogleTest allows letters, digits and underscores in a name; this keeps letters and
        // digits, so BMP\ICON\ZOOM_+.bmp becomes BMPICONZOOMbmp. Two files that differ only in
        // dropped signs would get the same name, which GoogleTest rejects.
        std::string name;
        for (const char* p = info.param; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

TEST(GameStartUp, DamagedBitmapEndsLikeAMissingOne) {
    // An empty file, and one cut off within the 14-byte file header of a BMP. The length 8 has to
    // be given because the literal contains zero bytes, and a string made from the bare literal
    // would end at the first of them.
    for (const std::string& bytes : {std::string(), std::string("BM\x36\x03\0\0\0\0", 8)}) {
        InstalledGame game;
        game.Write("BMP/O/Arzt.bmp", bytes);
        const GameRun run = game.Run({"ZORVAK_EXIT_AFTER=60"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.trace, (std::vector<std::string>{"msgbox\tXQ_VT_Procedure\t! FEHLER !  Datei "
                                                       "\"BMP\\O\\Arzt.bmp\" konnte nicht geladen werden!",
                                                       "exit\t1"}));
    }
}

TEST(GameStartUp, MissingSunOrGlobeTextureEndsWithoutABox) {
    for (const char* file : {"BMP/Sonne.jpg", "BMP/text9.jpg"}) {
        SCOPED_TRACE(file);
        // A fresh copy for each file, so that the second run lacks just its own.
        InstalledGame game;
        game.Remove(file);
        const GameRun run = game.Run({"ZORVAK_EXIT_AFTER=60"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.trace, (std::vector<std::string>{"exit\t1"}));
    }
}

TEST(GameStartUp, MissingSoundsStaySilent) {
    InstalledGame game;
    game.Remove("WAV/Sprache/Jaaa.MP3");
    game.Remove("WAV/Effekte/Spice.wav");
    game.Remove("WAV/HGM2.wav");
    game.Write("input.txt", MenuScript().Text());
    // The script's two Escapes take 4 frames and 57 + 4 = 61, so the run ends with flip 62, that
    // of the first menu frame.
    const GameRun run = game.Run({"ZORVAK_INPUT=" + game.Daten("input.txt"),
                                  "ZORVAK_EXIT_AFTER=" + std::to_string(startup_e2e::kFirstMenuPoll + 1)});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Silent music never plays on, so the first menu frame starts it again.
    EXPECT_EQ(run.trace, (std::vector<std::string>{"sound\t5002\t100\t0", "sound\t5002\t100\t0", "exit\t0"}));
}

TEST(GameStartUp, SetUpFailuresFromSdlsEnvironment) {
    struct Case {
        const char* variable;
        const char* box;
    };
    for (const Case& c : {Case{"SDL_VIDEODRIVER=no-such-driver", "Can't open DirectX 7 Or later"},
                          Case{"SDL_AUDIODRIVER=no-such-driver", "Can't initialize movie playback !"}}) {
        SCOPED_TRACE(c.variable);
        InstalledGame game;
        // RunHeadless drops the test process's own SDL_ variables but adds those passed here, so
        // the driver name reaches the game.
        const GameRun run = game.Run({"ZORVAK_EXIT_AFTER=60", c.variable});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.trace, (std::vector<std::string>{std::string("msgbox\tError\t") + c.box, "exit\t1"}));
    }
}

// Quits through the menu's "Beenden" (from the resolution menu after "Zurück" three times), which saves the
// configuration.
GameRun RunUntilQuit(const InstalledGame& game, int screensDeep = 1) {
    game.Write("quit.txt", MenuScript().Quit(screensDeep).Text());
    // The script quits long before flip 1000; the limit ends a run in which it does not. A run
    // ended by the limit can also exit with 0, so the exit code alone does not show that quitting
    // worked; the saved configuration does.
    return game.Run({"ZORVAK_INPUT=" + game.Daten("quit.txt"), "ZORVAK_EXIT_AFTER=1000"});
}

// The trace without the menu's typewriter, hover and click sounds.
std::vector<std::string> WithoutMenuSounds(const std::vector<std::string>& trace) {
    std::vector<std::string> kept;
    // The tab after the number belongs to the prefix: without it, the prefix for sound 1 would
    // also drop sounds 10 to 19.
    for (const std::string& line : trace)
        if (!line.starts_with("sound\t1\t") && !line.starts_with("sound\t2\t") &&
            !line.starts_with("sound\t3\t"))
            kept.push_back(line);
    return kept;
}

TEST(GameStartUp, SprungStartsWithoutIntroAndQuittingWritesItBack) {
    InstalledGame game;
    game.Write("Konfigurationen.ini", Config("EXE-Einstellungen", "Sprung = 1"));
    // This start leads to the resolution menu, so three clicks on "Zurück" and a fourth on
    // "Beenden" are needed.
    const GameRun run = RunUntilQuit(game, 4);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(WithoutMenuSounds(run.trace), (std::vector<std::string>{"sound\t5002\t100\t0", "exit\t0"}));
    EXPECT_NE(game.Read("Konfigurationen.ini").find("\r\nSprung = 0\r\n"), std::string::npos);
}

// The \\n is a backslash and an n, as the trace keeps a message on one line; a real line break
// would split it when RunHeadless reads line by line. \xC3\xBC is ü in UTF-8.
const char* const kNotice =
    "msgbox\tHINWEIS\tDa sie zum ersten mal des Programm starten,\\n"
    "m\xC3\xBCssen zuerst einige Grafiken erstellt werden.\\n"
    "Dieser Vorgang kann 1-2 min dauern.\\n"
    "Der Bildschirm wird dabei Schwarz bleiben,\\n"
    "bitte den Vorgang nicht unterbrechen.";

// A generator that prints (which nobody must see), takes a while, and reports its arguments to the trace.
void PlaceGenerator(const std::string& path, const std::string& name) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The echo would show up in the run's output if the generator were not hidden. The sleep makes
    // the order visible: if the game did not wait, the next start line would come before this done
    // line. $# is the number of arguments. The stream is a temporary that closes at the end of the
    // statement, before the game starts the file; Linux refuses to execute a file still open for
    // writing.
    std::ofstream(path) << "#!/bin/sh\n"
                           "echo '"
                        << name << " printed'\nsleep 0.3\nprintf '" << name
                        << "\\tdone\\t%s\\n' \"$#\" >> \"$ZORVAK_TRACE\"\n";
    ::chmod(path.c_str(), 0755);
}

TEST(GameStartUp, FirstRunShowsTheNoticeAndRunsTheGeneratorsOneAfterTheOther) {
    InstalledGame game;
    // Lies outside the copied installation, so the generators are found only through the path in
    // Installationsort.ini.
    const std::string install = game.Folder() + "elsewhere/ZORVAK/";
    PlaceGenerator(install + "DATEN/BMP/B/Kornmaler", "Kornmaler");
    PlaceGenerator(install + "DATEN/BMP/O/Schattwerk", "Schattwerk");
    game.Write("Installationsort.ini", install + "\r\n");
    game.Write("Konfigurationen.ini", Config("EXE-Einstellungen", "Texturen_machen = 1"));
    const GameRun run = RunUntilQuit(game);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Each done line stands directly after its own start line, and the music after both, so the
    // game must wait for each generator before going on. The 0 is the generator's count of
    // arguments.
    EXPECT_EQ(
        WithoutMenuSounds(run.trace),
        (std::vector<std::string>{kNotice, "start\t" + install + "DATEN/BMP/B/Kornmaler\t",
                                  "Kornmaler\tdone\t0", "start\t" + install + "DATEN/BMP/O/Schattwerk\t",
                                  "Schattwerk\tdone\t0", "sound\t5002\t100\t0", "exit\t0"}));
    EXPECT_EQ(run.output.find("printed"), std::string::npos) << "the generators run hidden";
    EXPECT_NE(game.Read("Konfigurationen.ini").find("\r\nTexturen_machen = 0\r\n"), std::string::npos);
}

TEST(GameStartUp, FirstRunWithoutGeneratorsStartsNormally) {
    InstalledGame game;
    game.Write("Konfigurationen.ini", Config("EXE-Einstellungen", "Texturen_machen = 1"));
    const GameRun run = RunUntilQuit(game);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(WithoutMenuSounds(run.trace),
              (std::vector<std::string>{kNotice, "sound\t5002\t100\t0", "exit\t0"}));
    // Read gives an empty string for a missing file too, so existence has to be checked
    // separately.
    EXPECT_TRUE(game.Exists("Installationsort.ini"));
    EXPECT_EQ(game.Read("Installationsort.ini"), "");
    EXPECT_NE(game.Read("Konfigurationen.ini").find("\r\nTexturen_machen = 0\r\n"), std::string::npos);
}

TEST(GameStartUp, NoticeOnlyOnTheFirstRun) {
    InstalledGame game;
    game.Write("Konfigurationen.ini", Config("EXE-Einstellungen", "Texturen_machen = 1"));
    // The first run must end through the menu, since that saves Texturen_machen = 0 for the
    // second.
    ASSERT_EQ(RunUntilQuit(game).exitCode, 0);
    // Runs in the same folder and so finds the saved configuration. RunHeadless removes the first
    // run's trace, so a notice found here could come only from this run.
    const GameRun second = game.Run({"ZORVAK_EXIT_AFTER=60"});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_FALSE(Contains(second.trace, kNotice));
    EXPECT_EQ(Position(second.trace, "exit\t0"), static_cast<int>(second.trace.size()) - 1);
}

}  // namespace
