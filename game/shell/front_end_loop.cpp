#include "game/shell/front_end_loop.h"

#include <string>

#include "game/play/add_records.h"
#include "game/shell/diagram_window.h"
#include "game/shell/front_end_frame.h"
#include "game/shell/menu_background.h"
#include "game/shell/menu_click.h"
#include "game/shell/menu_cursor.h"
#include "game/shell/menu_dispatch.h"
#include "game/shell/menu_item_pass.h"
#include "game/shell/menu_network.h"
#include "game/shell/menu_sounds.h"
#include "game/shell/pause_states.h"
#include "game/shell/screenshot.h"
#include "game/shell/statistics_table.h"
#include "game/shell/textures.h"

namespace shell {
namespace {

constexpr int32_t kMenuTextMax = 16;
constexpr int32_t kJoinScreen = 62;
constexpr int32_t kWaveStep = 3;
// Every use of the phase is a sine of a whole multiple of it, so a full turn changes nothing; the wrap
// keeps it from overflowing in a menu left open for months.
constexpr int32_t kWaveTurn = 360;

void RestartMusic(game::Game& game) {
    if (!game.Sound->IsPlaying(kMenuMusic)) game.Sound->Play(kMenuMusic);
}

// The join screen edits the host's address, the main menu the player's name, every other screen the
// save name.
std::string& EditedSetting(game::Game& game) {
    switch (game.FrontEnd.MenuState) {
        case kJoinScreen:
            return game.Settings.IP_Adresse;
        case kMainMenu:
            return game.Settings.Spielername;
        default:
            return game.Settings.savename;
    }
}

// The copy is made in the frame that ends the entry too, so Escape writes the old value back.
void UpdateTextEntry(game::Game& game) {
    InputState& input = game.InputState;
    TextEntryState& entry = input.TextEntry;
    if (entry.TextInputActive != 1) return;
    entry.TextInputMax = kMenuTextMax;
    play::World& world = *game.World;
    TextInputUpdate(entry, input.Keyboard, input.Snapshot, game.FrontEnd.KeyMappings, world.LocalPlayer,
                    [&world](std::string_view line) { play::AddInfoMessage(world, std::string(line)); });
    EditedSetting(game) = entry.EditText;
}

void MoveCursor(game::Game& game) {
    MoveMenuCursor(game.Menu, game.Input->MouseMoveX(), game.Input->MouseMoveY(), game.Settings.Maus,
                   game.Display.ScreenWidth, game.Display.ScreenHeight);
}

void EndHandlerStep(MenuFrame& menu) {
    menu.WavePhase = (menu.WavePhase + kWaveStep) % kWaveTurn;
    menu.PreviousHover = menu.HoverTarget;
    menu.HoverTarget = kNoTarget;
}

// The back buffer holds the frame that the flip after this shows.
void ScreenshotOnF12(game::Game& game) {
    if (KeyReleased(game.InputState.Keyboard, game.InputState.Snapshot, kF12)) SaveScreenshot(*game.Screen);
}

void DrawScene(game::Game& game) {
    rt::Screen& screen = *game.Screen;
    const MenuLayout layout = ScreenLayout(game);
    MenuScene& scene = game.MenuScene;
    DrawMenuBackground(screen, layout, scene.Globe, scene.SandGrains, game.World->SpinAngle);
    const TextEntryState& entry = game.InputState.TextEntry;
    DrawMenuItems(screen, game.Menu,
                  {layout.ScreenScale, game.Fonts.MenuFont, game.FrontEnd.MenuReveal,
                   entry.TextInputActive == 1, entry.EditCursor});
    DrawMenuTicker(screen, layout, scene.Ticker, game.FrontEnd.TickerText, game.Fonts.TickerFont,
                   FramesPerSecond(game.FrameTimer));
    if (game.FrontEnd.MenuState == kStatisticsTable) DrawStatisticsTable(game);
}

void PlayHoverAndReveal(game::Game& game) {
    const MenuFrame& menu = game.Menu;
    if (menu.HoverTarget != menu.PreviousHover && menu.HoverTarget != kNoTarget)
        game.Sound->Play(kHoverSound);
    if (AdvanceMenuReveal(game.FrontEnd.MenuReveal, menu.LettersDrawn)) game.Sound->Play(kRevealSound);
}

}  // namespace

void PrepareFrontEnd(game::Game& game) {
    PrepareMenuBackground(
        ScreenLayout(game), game.FrontEnd.GlobeGridSize, game.MenuScene.Globe, game.MenuScene.SandGrains,
        [&game](int32_t picture, std::string_view file) { LoadTexture(game, picture, file); });
    game.Sound->SetVolume(kMenuMusic, 100);
    game.Sound->SetBalance(kMenuMusic, 0);
}

void RunMenuFrame(game::Game& game) {
    RestartMusic(game);
    ReadKeyboard(game);
    UpdateTextEntry(game);
    MoveCursor(game);
    HandleMenuClick(game);
    HandlePausedNetworkMessages(game);
    RunMenuHandlers(game);
    EndHandlerStep(game.Menu);
    ScreenshotOnF12(game);
    ShowPreviousFrame(*game.Screen);
    DrawScene(game);
    PlayHoverAndReveal(game);
    if (game.FrontEnd.MenuState == kDiagramScreen) ShowDiagramWindow(game);
    DrawMenuCursor(*game.Screen, game.Menu, game.Display.ScreenScale);
    FrameTick(game.FrameTimer);
}

void FrontEndLoop(game::Game& game) {
    PrepareFrontEnd(game);
    for (;;) RunMenuFrame(game);
}

}  // namespace shell
