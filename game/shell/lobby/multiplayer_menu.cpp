#include "game/shell/lobby/multiplayer_menu.h"

#include <string_view>

#include "game/shell/lobby/lobby_states.h"
#include "game/shell/menu/menu_screen_parts.h"

namespace shell {
namespace {

constexpr int32_t kServer = 1;
constexpr int32_t kConnected = 2;
constexpr int32_t kNoServer = -1;
constexpr int32_t kNoConnection = -2;
constexpr int32_t kConnectCommand = 2;

// A waiting screen: its title, the two lines of its failure while the attempt has failed, and "Abbrechen".
void WaitingScreen(game::Game& game, std::string_view title, std::string_view failure, bool failed,
                   int32_t back) {
    MenuItemList& items = BeginScreen(game, title);
    if (failed) {
        AddLabel(items, failure, 60, 180);
        AddLabel(items, " werden, bitte 'Abbrechen' klicken.", 60, 240);
    }
    AddButton(items, "Abbrechen", 60, 660, back);
}

}  // namespace

void CloseNetworkSession(game::Game& game) {
    net::Network& network = *game.Network;
    const int32_t role = network.Role();
    if (role > 0) network.NetCommand() = -role;
    if (role < 0) network.NetRole() = 0;
    network.ClearClients();
}

void MultiplayerMenuScreen(game::Game& game, int32_t) {
    game.MenuChoices.MultiplayerMode = 1;
    MenuItemList& items = BeginScreen(game, "Mehrspieler");
    AddButton(items, "Spielleiter", 60, 180, kHostChoice);
    AddButton(items, "Mitspielen", 60, 240, kJoinScreen);
    AddBackButton(items, kMainMenu);
}

void HostChoice(game::Game& game, int32_t) {
    game.FrontEnd.MenuState = kSinglePlayerMenu;
}

void JoinScreen(game::Game& game, int32_t) {
    CloseNetworkSession(game);
    MenuItemList& items = BeginScreen(game, "Mitspielen");
    AddLabel(items, "IP vom Server:", 60, 180);
    AddMenuItem(items, MenuItemKind::TextField, game.Settings.IP_Adresse, 60, 240, kEditHostAddress,
                kNoParam);
    AddButton(items, "Verbinden", 720, 660, kConnect);
    AddBackButton(items, kMultiplayerMenu);
}

void EditHostAddress(game::Game& game, int32_t) {
    BeginTextInput(game.InputState.TextEntry, game.Settings.IP_Adresse);
    game.FrontEnd.MenuState = kJoinScreen;
}

void ConnectToHost(game::Game& game, int32_t) {
    net::Network& network = *game.Network;
    network.SetHostAddress(game.Settings.IP_Adresse);
    network.NetCommand() = kConnectCommand;
    game.FrontEnd.MenuState = kConnecting;
}

void ServerStartScreen(game::Game& game, int32_t) {
    const int32_t role = game.Network->Role();
    WaitingScreen(game, "Server wird erstellt ...", " Server konnte nicht erstellt", role == kNoServer,
                  kSinglePlayerMenu);
    if (role == kServer) game.FrontEnd.MenuState = kHostLobby;
}

void ConnectingScreen(game::Game& game, int32_t) {
    const int32_t role = game.Network->Role();
    WaitingScreen(game, "Server wird gesucht ...", " Server konnte nicht gefunden", role == kNoConnection,
                  kJoinScreen);
    if (role == kConnected) game.FrontEnd.MenuState = kClientLobby;
}

}  // namespace shell
