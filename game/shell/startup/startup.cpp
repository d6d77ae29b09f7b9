#include "game/shell/startup/startup.h"

#include "game/assets/end_program.h"
#include "game/assets/graphics_catalogue.h"
#include "game/assets/loading_screen.h"
#include "game/assets/sound_catalogue.h"
#include "game/assets/textures.h"
#include "game/input/key_map.h"
#include "game/shell/config/configuration.h"
#include "game/shell/scene/credits_line.h"
#include "game/shell/startup/display_setup.h"
#include "game/shell/startup/intro_and_story.h"
#include "game/shell/startup/picture_generators.h"
#include "runtime/core/clock.h"
#include "runtime/core/files.h"
#include "runtime/core/harness.h"
#include "runtime/core/message_box.h"
#include "runtime/core/numbers.h"
#include "runtime/core/paths.h"

namespace shell {
namespace {

constexpr rt::Rgb kMagenta{255, 0, 255};
constexpr rt::Rgb kBlack{0, 0, 0};
constexpr int32_t kMenuFrameRate = 40;
constexpr const char* kMenuFontFamily = "Omicron Zeta Pressed";

void OpenScreen(game::Game& game) {
    const game::Display& d = game.Display;
    if (!game.Screen->Open(d.ScreenWidth, d.ScreenHeight, game.Settings.Farbtiefe,
                           rt::ScreenKind::FullScreen)) {
        // Without a screen nothing after this could be seen: end as a failed screen layer does.
        rt::ShowMessageBox("Error", "Can't open DirectX 7 Or later", rt::BoxButtons::Ok);
        EndProgram(game, game::kExitFailed);
    }
}

// The logo and the two parts of the loading bar, keyed magenta.
void LoadLoadingScreenPictures(game::Game& game) {
    rt::Screen& screen = *game.Screen;
    screen.SetTransparentColour(kMagenta);
    screen.LoadPictureFile(7002, "BMP\\LOGO.jpg");
    screen.CreateSprite3D(7002);
    LoadTexture(game, 7014, "BMP\\ICON\\50a.bmp");
    LoadTexture(game, 7016, "BMP\\ICON\\50b.bmp");
    screen.SetTransparentColour(kBlack);
}

// The network on ZORVAK_PORT: its banks, client list and frame rates, and the control, send and receive
// workers, which EndProgram stops.
void SetUpNetwork(game::Game& game) {
    net::NetOptions options;
    options.Port = rt::harness::Get().port;
    game.Network = std::make_unique<net::Network>(options);
    game.Network->Start();
    for (std::function<void()>& stop : game.Network->StopHooks())
        game.Program.StopThreads.push_back(std::move(stop));
}

void OpenFonts(game::Game& game) {
    rt::Screen& screen = *game.Screen;
    game::Fonts& fonts = game.Fonts;
    const double s = game.Display.ScreenScale;
    screen.RegisterFontFile(kMenuFontFamily, "TXT\\Omiczp__.ttf");
    const std::string& family = game.Settings.Schrift_Art_String;
    fonts.MenuFont = screen.OpenFont(family, rt::Round(fonts.MenuFontSize * s));
    fonts.StoryFont = screen.OpenFont(family, rt::Round(fonts.MenuFontSize * 0.7 * s));
    fonts.TickerFont = screen.OpenFont("Courier New Fett", rt::Round(12 * s));
    fonts.TableFont = screen.OpenFont("Courier New Fett", rt::Round(17 * s));
}

}  // namespace

void StartUp(game::Game& game, const LayerSetup& layers) {
    rt::ProgramFolder();
    rt::harness::SetExitHandler([&game] { EndProgram(game); });
    SetUpLayers(game, layers);
    game.FrontEnd.TickerText = kCreditsLine;
    rt::DeleteFile("SAVE\\_MehrspielerNWI.sav");
    game.FrontEnd.KeyMappings = game::CreateKeyMappings();
    // The grids and player records are empty with the world; the fog starts unexplored.
    game.World->FogGrid.Fill(1);
    game.Settings = LoadConfiguration();
    game.FrontEnd.MenuEditText = game.Settings.savename;
    if (game.Settings.Texturen_machen == 1) RunPictureGenerators(game);
    game.Display = DisplayForResolution(game.Settings.Auf);

    OpenScreen(game);
    LoadLoadingScreenPictures(game);
    DrawLoadingScreen(game, 0);
    game.FrontEnd.GlobeGridSize = 9;
    LoadAllGraphics(game);
    FitMapChoices(game.Settings, game.MapLists.SkirmishMapCount, game.MapLists.MissionMapLast);
    LoadAllSounds(game);
    DrawLoadingScreen(game, 100);
    game.Tables = game::ReadTables();
    StartFrameTimer(game.FrameTimer, rt::Millisecs());
    // The world lists are empty with the world.
    SetUpNetwork(game);

    // The colour codes are constants and the graph switches start shown with the front end.
    game.World->NextObjectId = 100000;
    game.World->DayClock = 43200;
    game.Camera = {};
    OpenFonts(game);
    game.Interface.BuildItem = game::kNoItem;
    rt::SeedRandomAtStart();

    PrepareIntroAndStory(game);
    rt::SetFrameRate(kMenuFrameRate);
}

}  // namespace shell
