#include "game/shell/front_end/front_end_loop.h"

#include <string>

#include "game/assets/menu_sounds.h"
#include "game/assets/screenshot.h"
#include "game/assets/textures.h"
#include "game/input/keys.h"
#include "game/play/world/add_records.h"
#include "game/shell/front_end/front_end_frame.h"
#include "game/shell/front_end/menu_dispatch.h"
#include "game/shell/lobby/lobby_states.h"
#include "game/shell/lobby/paused_messages.h"
#include "game/shell/menu/menu_click.h"
#include "game/shell/pause/diagram_window.h"
#include "game/shell/pause/pause_states.h"
#include "game/shell/pause/statistics_table.h"
#include "game/shell/scene/menu_background.h"
#include "game/shell/widgets/menu_cursor.h"
#include "game/shell/widgets/menu_item_pass.h"

namespace shell {
namespace {

constexpr int32_t kMenuTextMax = 16;
// Every use of the phase is a sine of a whole multiple of it, so a full turn changes nothing; the wrap
// keeps it from overflowing in a menu left open for months.
constexpr int32_t kWaveTurn = 360;

void RestartMusic(game::Game& game) {
    if (!game.Sound->IsPlaying(game::kMenuMusic)) game.Sound->Play(game::kMenuMusic);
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
    game::InputState& input = game.InputState;
    game::TextEntryState& entry = input.TextEntry;
    if (entry.TextInputActive != 1) return;
    entry.TextInputMax = kMenuTextMax;
    play::World& world = *game.World;
    game::TextInputUpdate(
        entry, input.Keyboard, input.Snapshot, game.FrontEnd.KeyMappings, world.LocalPlayer,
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
    if (KeyReleased(game.InputState.Keyboard, game.InputState.Snapshot, game::kF12))
        game::SaveScreenshot(*game.Screen);
}

void DrawScene(game::Game& game) {
    rt::Screen& screen = *game.Screen;
    const MenuLayout layout = ScreenLayout(game);
    MenuScene& scene = game.MenuScene;
    DrawMenuBackground(screen, layout, scene.Globe, scene.SandGrains, game.Loop.SpinAngle);
    const game::TextEntryState& entry = game.InputState.TextEntry;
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
        game.Sound->Play(game::kHoverSound);
    if (AdvanceMenuReveal(game.FrontEnd.MenuReveal, menu.LettersDrawn)) game.Sound->Play(game::kRevealSound);
}

}  // namespace

void PrepareFrontEnd(game::Game& game) {
    PrepareMenuBackground(
        ScreenLayout(game), game.FrontEnd.GlobeGridSize, game.MenuScene.Globe, game.MenuScene.SandGrains,
        [&game](int32_t picture, std::string_view file) { LoadTexture(game, picture, file); });
    game.Sound->SetVolume(game::kMenuMusic, 100);
    game.Sound->SetBalance(game::kMenuMusic, 0);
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
