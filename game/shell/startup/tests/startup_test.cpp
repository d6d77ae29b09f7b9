#include "game/shell/startup/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/assets/end_program.h"
#include "game/shell/config/configuration.h"
#include "game/shell/menu/menu_exits.h"
#include "game/shell/scene/credits_line.h"
#include "game/shell/startup/display_setup.h"
#include "game/testing/startup_support.h"
#include "runtime/core/clock.h"
#include "runtime/core/harness.h"
#include "runtime/core/message_box.h"

namespace {

using startup_test::ProgramFolder;
using startup_test::TraceLines;
using startup_test::TracingScreen;

// The recording layers, kept where the test can read them after start-up.
struct RecordingLayers {
    rt::RecordingScreen* screen = nullptr;
    rt::RecordingSound* sound = nullptr;

    shell::LayerSetup Setup() {
        return {
            .OpenScreen =
                [this] {
                    auto s = std::make_unique<rt::RecordingScreen>();
                    screen = s.get();
                    return std::unique_ptr<rt::Screen>(std::move(s));
                },
            .OpenKeyboard = [] { return std::make_unique<rt::Input>(rt::InputScript{}); },
            .Has3DSprites = [] { return true; },
            .OpenMouse = [] { return true; },
            .OpenMoviePlayback =
                [this] {
                    auto s = std::make_unique<rt::RecordingSound>();
                    sound = s.get();
                    return std::unique_ptr<rt::SoundSystem>(std::move(s));
                },
        };
    }
};

class StartUpTest : public ::testing::Test {
  protected:
    void SetUp() override { rt::harness::SetForTests({}); }
    void TearDown() override {
        // Start-up leaves these for the frames that follow it; the next test starts without them.
        rt::harness::SetExitHandler(nullptr);
        rt::SetFrameRate(0);
        rt::SetMessageBoxBackend(nullptr);
    }

    std::vector<std::string> Calls(const char* op) {
        std::vector<std::string> calls;
        for (const rt::ScreenCall& c : layers_.screen->CallsNamed(op)) calls.push_back(c.ToString());
        return calls;
    }

    ProgramFolder data_{true};
    RecordingLayers layers_;
    game::Game game_;
};

TEST_F(StartUpTest, OpensTheConfiguredScreenLoadsEverythingAndSetsTheFirstValues) {
    data_.Write("Konfigurationen.ini",
                "[ Grafik ]\r\nAuf = 2\r\n[ Spiel ]\r\nSpielKarte = 9\r\nsavename$ = meins\r\n");
    data_.Write("SAVE/_MehrspielerNWI.sav", "left over");
    shell::StartUp(game_, layers_.Setup());

    EXPECT_EQ(Calls("Open"), (std::vector<std::string>{"Open 800 600 32 1"}));
    EXPECT_EQ(game_.Display.ScreenWidth, 800);
    EXPECT_EQ(game_.Display.ScreenScale, 0.78125f);
    EXPECT_EQ(game_.FrontEnd.GlobeGridSize, 9);
    EXPECT_EQ(game_.Settings.SpielKarte, 4);  // fitted to the four shipped skirmish maps
    EXPECT_EQ(game_.FrontEnd.MenuEditText, "meins");
    EXPECT_EQ(game_.FrontEnd.TickerText, shell::kCreditsLine);
    EXPECT_EQ(game_.InputState.KeyMappings.size(), 56u);
    EXPECT_EQ(game_.MapLists.MissionMapLast, 105);
    EXPECT_FALSE(game_.Tables.Units.empty());
    EXPECT_TRUE(std::all_of(game_.World->FogGrid.Cells.begin(), game_.World->FogGrid.Cells.end(),
                            [](int32_t c) { return c == 1; }));
    EXPECT_EQ(game_.World->NextObjectId, 100000);
    EXPECT_EQ(game_.World->DayClock, 43200);
    EXPECT_EQ(game_.Interface.BuildItem, 900);
    EXPECT_EQ(game_.FrameTimer.FrameCount, 1);
    EXPECT_EQ(game_.FrontEnd.MenuState, 0);
    EXPECT_EQ(game_.FrontEnd.MenuReveal, 0);
    EXPECT_EQ(layers_.sound->Starts(5002), 1);
    EXPECT_FALSE(data_.Exists("SAVE/_MehrspielerNWI.sav"));

    // The loading screen's pictures are keyed magenta, everything after them black.
    std::vector<std::string> keysAndLoads;
    for (const rt::ScreenCall& c : layers_.screen->Calls())
        if (c.op == "SetTransparentColour" || (c.op == "LoadPicture" && keysAndLoads.size() < 6))
            keysAndLoads.push_back(c.ToString());
    EXPECT_EQ(keysAndLoads,
              (std::vector<std::string>{
                  "SetTransparentColour 255 0 255", "LoadPicture 7002 \"BMP\\LOGO.jpg\"",
                  "LoadPicture 7014 \"BMP\\ICON\\50a.bmp\"", "LoadPicture 7016 \"BMP\\ICON\\50b.bmp\"",
                  "SetTransparentColour 0 0 0", "SetTransparentColour 0 0 0"}));
    // 0 percent, the graphics' 49 steps, the sounds' 6, and 100 percent once more.
    EXPECT_EQ(Calls("Flip").size(), 1u + 49u + 6u + 1u);
}

struct FontCase {
    int32_t auf;
    int32_t menu, story, ticker, table;
};

void PrintTo(const FontCase& c, std::ostream* out) {
    *out << "Auf " << c.auf;
}

class StartUpFonts : public StartUpTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(StartUpFonts, MenuFontRegisteredThenFourFontsAtTheScreensScale) {
    const FontCase& c = GetParam();
    data_.Write("Konfigurationen.ini", "[ Grafik ]\r\nAuf = " + std::to_string(c.auf) + "\r\n");
    shell::StartUp(game_, layers_.Setup());
    std::vector<std::string> fontCalls;
    for (const rt::ScreenCall& call : layers_.screen->Calls())
        if (call.op == "RegisterFontFile" || call.op == "OpenFont") fontCalls.push_back(call.ToString());
    const auto open = [](const char* family, int32_t size) {
        return "OpenFont " + std::to_string(size) + " \"" + family + "\"";
    };
    EXPECT_EQ(fontCalls, (std::vector<std::string>{
                             "RegisterFontFile \"Omicron Zeta Pressed\tTXT\\Omiczp__.ttf\"",
                             open("Omicron Zeta Pressed", c.menu), open("Omicron Zeta Pressed", c.story),
                             open("Courier New Fett", c.ticker), open("Courier New Fett", c.table)}));
    const game::Fonts& f = game_.Fonts;
    EXPECT_EQ(std::vector<int32_t>({f.MenuFont, f.StoryFont, f.TickerFont, f.TableFont}),
              std::vector<int32_t>({1, 2, 3, 4}));
}

// Round(22 S), Round(22 * 0.7 S), Round(12 S), Round(17 S), halves to even (7.5 gives 8, 27.5 gives 28).
INSTANTIATE_TEST_SUITE_P(, StartUpFonts,
                         ::testing::Values(FontCase{1, 14, 10, 8, 11}, FontCase{2, 17, 12, 9, 13},
                                           FontCase{3, 22, 15, 12, 17}, FontCase{4, 25, 17, 14, 19},
                                           FontCase{5, 28, 19, 15, 21}),
                         [](const auto& info) { return "Auf" + std::to_string(info.param.auf); });

TEST_F(StartUpTest, SprungOpensTheResolutionMenuWithItsTextShownAndTheMusicOn) {
    data_.Write("Konfigurationen.ini", "[ EXE-Einstellungen ]\r\nSprung = 1\r\n");
    shell::StartUp(game_, layers_.Setup());
    EXPECT_EQ(game_.FrontEnd.MenuState, 221);
    EXPECT_EQ(game_.FrontEnd.MenuReveal, 1000);
    EXPECT_EQ(layers_.sound->Starts(5002), 1);
}

// The boxes shown, and whether the screen was open when each came.
struct ShownBox {
    std::string title, text;
    bool screenOpen;
};
std::vector<ShownBox> shownBoxes;
const rt::Screen* boxScreen = nullptr;

rt::BoxResult RememberBox(std::string_view title, std::string_view text, rt::BoxButtons) {
    shownBoxes.push_back({std::string(title), std::string(text), boxScreen && boxScreen->IsOpen()});
    return rt::BoxResult::Ok;
}

TEST_F(StartUpTest, FirstRunShowsTheNoticeBeforeTheScreenOpensAndClearsTheSwitch) {
    data_.Write("Konfigurationen.ini", "[ EXE-Einstellungen ]\r\nTexturen_machen = 1\r\n");
    shownBoxes.clear();
    rt::SetMessageBoxBackend(&RememberBox);
    shell::LayerSetup setup = layers_.Setup();
    setup.OpenScreen = [this] {
        auto s = std::make_unique<rt::RecordingScreen>();
        layers_.screen = s.get();
        boxScreen = s.get();
        return std::unique_ptr<rt::Screen>(std::move(s));
    };
    shell::StartUp(game_, setup);

    ASSERT_EQ(shownBoxes.size(), 1u);
    EXPECT_EQ(shownBoxes[0].title, "HINWEIS");
    EXPECT_EQ(shownBoxes[0].text,
              "Da sie zum ersten mal des Programm starten,\n"
              "m\xFCssen zuerst einige Grafiken erstellt werden.\n"
              "Dieser Vorgang kann 1-2 min dauern.\n"
              "Der Bildschirm wird dabei Schwarz bleiben,\n"
              "bitte den Vorgang nicht unterbrechen.");
    EXPECT_FALSE(shownBoxes[0].screenOpen);
    EXPECT_TRUE(layers_.screen->IsOpen());
    // The installation file is opened for reading and writing, so a missing one is there now, empty.
    EXPECT_TRUE(data_.Exists("Installationsort.ini"));
    EXPECT_EQ(data_.Read("Installationsort.ini"), "");
    EXPECT_EQ(game_.Program.InstallFolder, "");
    // The switch is cleared in memory and reaches the file with the next save.
    EXPECT_EQ(game_.Settings.Texturen_machen, 0);
    EXPECT_NE(data_.Read("Konfigurationen.ini").find("Texturen_machen = 1"), std::string::npos);
    ASSERT_TRUE(shell::SaveConfiguration(game_.Settings));
    EXPECT_NE(data_.Read("Konfigurationen.ini").find("Texturen_machen = 0\r\n"), std::string::npos);
}

TEST_F(StartUpTest, InstallFolderIsTheFirstLineOfTheInstallationFile) {
    data_.Write("Konfigurationen.ini", "[ EXE-Einstellungen ]\r\nTexturen_machen = 1\r\n");
    data_.Write("Installationsort.ini", "/nowhere/ZORVAK/\r\nsecond line\r\n");
    startup_test::TraceInto(data_);
    shell::StartUp(game_, layers_.Setup());
    EXPECT_EQ(game_.Program.InstallFolder, "/nowhere/ZORVAK/");
    // Generators that are not there are skipped without a word.
    for (const std::string& line : TraceLines(data_)) EXPECT_FALSE(line.starts_with("start\t")) << line;
    EXPECT_EQ(data_.Read("Installationsort.ini"), "/nowhere/ZORVAK/\r\nsecond line\r\n");
}

TEST_F(StartUpTest, DamagedInstallationFileGivesNoFolder) {
    data_.Write("Konfigurationen.ini", "[ EXE-Einstellungen ]\r\nTexturen_machen = 1\r\n");
    data_.Write("Installationsort.ini", std::string("\0/tmp/\xff\r\n", 9));
    startup_test::TraceInto(data_);
    shell::StartUp(game_, layers_.Setup());
    EXPECT_EQ(game_.Program.InstallFolder, "");
    for (const std::string& line : TraceLines(data_)) EXPECT_FALSE(line.starts_with("start\t")) << line;
}

// Which step-2 layer fails, and the box it gives.
struct LayerCase {
    const char* failing;
    const char* text;
};

void PrintTo(const LayerCase& c, std::ostream* out) {
    *out << c.failing;
}

class FailingLayer : public StartUpTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(FailingLayer, ShowsItsErrorBoxAndEndsBeforeTheNextLayer) {
    const std::string failing = GetParam().failing;
    startup_test::TraceInto(data_);
    const auto opened = [&](const char* layer) {
        rt::harness::Trace({"layer", layer});
        return failing != layer;
    };
    shell::LayerSetup setup = {
        .OpenScreen = [&] { return opened("screen") ? std::make_unique<TracingScreen>() : nullptr; },
        .OpenKeyboard =
            [&] { return opened("keyboard") ? std::make_unique<rt::Input>(rt::InputScript{}) : nullptr; },
        .Has3DSprites = [&] { return opened("3D"); },
        .OpenMouse = [&] { return opened("mouse"); },
        .OpenMoviePlayback =
            [&] { return opened("movie") ? std::make_unique<rt::RecordingSound>() : nullptr; },
    };
    EXPECT_EXIT(shell::StartUp(game_, setup), ::testing::ExitedWithCode(game::kExitFailed), "");

    std::vector<std::string> expected;
    for (const char* layer : {"screen", "keyboard", "3D", "mouse", "movie"}) {
        expected.push_back(std::string("layer\t") + layer);
        if (failing == layer) break;
    }
    expected.push_back(std::string("msgbox\tError\t") + GetParam().text);
    if (failing != "screen") expected.push_back("screen\treleased");
    expected.push_back("exit\t1");
    EXPECT_EQ(TraceLines(data_), expected);
}

INSTANTIATE_TEST_SUITE_P(, FailingLayer,
                         ::testing::Values(LayerCase{"screen", "Can't open DirectX 7 Or later"},
                                           LayerCase{"keyboard", "Can't open DirectX 7 Or later"},
                                           LayerCase{"3D", "Direct3D system can't be initialized correctly"},
                                           LayerCase{"mouse", "Can't open DirectX 7"},
                                           LayerCase{"movie", "Can't initialize movie playback !"}),
                         [](const auto& info) {
                             return std::string(info.param.failing == std::string("3D") ? "Sprites3D"
                                                                                        : info.param.failing);
                         });

TEST_F(StartUpTest, ScreenThatCannotOpenEndsLikeAFailedScreenLayer) {
    startup_test::TraceInto(data_);
    shell::LayerSetup setup = layers_.Setup();
    setup.OpenScreen = [] { return std::make_unique<TracingScreen>(/*opens=*/false); };
    EXPECT_EXIT(shell::StartUp(game_, setup), ::testing::ExitedWithCode(game::kExitFailed), "");
    EXPECT_EQ(TraceLines(data_), (std::vector<std::string>{"msgbox\tError\tCan't open DirectX 7 Or later",
                                                           "screen\treleased", "exit\t1"}));
}

TEST_F(StartUpTest, FlipsToExitAfterEndThroughEndProgram) {
    rt::harness::Settings s;
    s.headless = true;
    s.traceFile = data_ / "trace.txt";
    s.exitAfter = 2;
    rt::harness::SetForTests(s);
    game_.Program.StopThreads.push_back([] { rt::harness::Trace({"threads", "stopped"}); });
    shell::LayerSetup setup = layers_.Setup();
    setup.OpenScreen = [] { return std::make_unique<TracingScreen>(); };
    EXPECT_EXIT(shell::StartUp(game_, setup), ::testing::ExitedWithCode(game::kExitOrderly), "");
    EXPECT_EQ(TraceLines(data_), (std::vector<std::string>{"threads\tstopped", "screen\tclosed",
                                                           "screen\treleased", "exit\t0"}));
}

TEST_F(StartUpTest, FatalErrorClosesTheScreenBeforeItsBoxThenEndsWithFailure) {
    startup_test::TraceInto(data_);
    game_.Program.ScreenLayer = std::make_unique<TracingScreen>();
    game_.Screen = game_.Program.ScreenLayer.get();
    game_.Screen->Open(1024, 768, 32, rt::ScreenKind::FullScreen);
    game_.Program.StopThreads.push_back([] { rt::harness::Trace({"threads", "stopped"}); });
    EXPECT_EXIT(game::FatalError(game_, "kaputt"), ::testing::ExitedWithCode(game::kExitFailed), "");
    EXPECT_EQ(TraceLines(data_),
              (std::vector<std::string>{"screen\tclosed", "msgbox\tXQ_VT_Procedure\t! FEHLER !  kaputt",
                                        "threads\tstopped", "screen\treleased", "exit\t1"}));
}

TEST_F(StartUpTest, QuittingSavesSprungZeroAndEndsOrderly) {
    startup_test::TraceInto(data_);
    game_.Settings.Sprung = 1;
    game_.Settings.Spielername = "Ilka";
    EXPECT_EXIT(shell::QuitProgram(game_), ::testing::ExitedWithCode(game::kExitOrderly), "");
    const game::Settings saved = shell::LoadConfiguration();
    EXPECT_EQ(saved.Sprung, 0);
    EXPECT_EQ(saved.Spielername, "Ilka");
    EXPECT_EQ(TraceLines(data_), (std::vector<std::string>{"exit\t0"}));
}

TEST(DisplayForResolution, FiveScreenSizesAndTheirScales) {
    struct Case {
        int32_t auf, width, height;
        float screenScale, textScale;
    };
    for (const Case& c : {Case{1, 640, 480, 0.625f, 0.5f}, Case{2, 800, 600, 0.78125f, 0.625f},
                          Case{3, 1024, 768, 1.0f, 0.8f}, Case{4, 1152, 864, 1.125f, 0.9f},
                          Case{5, 1280, 1024, 1.25f, 1.0f}}) {
        const game::Display d = shell::DisplayForResolution(c.auf);
        EXPECT_EQ(d.ScreenWidth, c.width) << c.auf;
        EXPECT_EQ(d.ScreenHeight, c.height) << c.auf;
        EXPECT_EQ(d.ScreenScale, c.screenScale) << c.auf;
        EXPECT_EQ(d.TextScale, c.textScale) << c.auf;
        EXPECT_EQ(d.Zoom, 1.0f);
        EXPECT_EQ(d.ZoomScale, c.screenScale);
    }
}

}  // namespace
