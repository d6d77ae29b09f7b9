#include "game/shell/lobby/host_lobby.h"

#include <string>

#include "game/play/loop/map_start.h"
#include "game/play/net/network_step.h"
#include "game/shell/lobby/lobby_labels.h"
#include "game/shell/lobby/lobby_messages.h"
#include "game/shell/lobby/lobby_states.h"
#include "game/shell/lobby/start_positions.h"
#include "game/shell/menu/after_game.h"
#include "game/shell/menu/menu_screen_parts.h"
#include "runtime/core/clock.h"

namespace shell {
namespace {

constexpr int32_t kCreateServer = 1;
constexpr int32_t kStartMessages = 10;
constexpr int32_t kStartMessageWaitMs = 30;
constexpr int32_t kFirstClientRow = 4;  // the first client's name at y = 4 * 60

void CreateServer(game::Game& game, int32_t fromSave) {
    net::Network& network = *game.Network;
    network.StartFromSave = fromSave;
    network.NetCommand() = kCreateServer;
    game.FrontEnd.MenuState = kServerStart;
}

// A client's "PLAYER" names the client whose number it gives.
void ReceiveNames(game::Game& game) {
    net::Network& network = *game.Network;
    if (network.NetReceiveFree() != 0) return;
    net::NetMessage& bank = network.ReceiveBank();
    net::MessageReader in(bank);
    if (in.GetString() == net::kPlayerKind) {
        const int32_t number = in.GetLong();
        const std::string_view name = in.GetString();
        if (!in.Short() && number >= 2) network.SetClientName(static_cast<size_t>(number - 2), name);
    }
    net::MarkConsumed(bank);
    network.NetReceiveFree() = 1;
}

void SendNames(game::Game& game) {
    net::Network& network = *game.Network;
    if (network.NetSendPending() != 0) return;
    const std::vector<std::string>& names = game.Lobby.Names;
    net::MessageWriter out(network.SendBank());
    out.PutString(net::kPlayerKind);
    out.PutLong(static_cast<int32_t>(names.size()) + 1);
    out.PutString(game.Settings.Spielername);
    for (const std::string& name : names) out.PutString(name);
    play::HandOverMessage(game, out);
}

void SendStart(game::Game& game) {
    net::Network& network = *game.Network;
    for (int32_t k = 0; k < kStartMessages; ++k) {
        rt::Wait(kStartMessageWaitMs);
        if (network.NetSendPending() != 0) continue;
        net::MessageWriter out(network.SendBank());
        if (network.StartFromSave == 1) {
            out.PutString(kStartFromSaveKind);
            out.PutString(game.Settings.savename);
        } else {
            out.PutString(kStartKind);
        }
        play::HandOverMessage(game, out);
    }
}

}  // namespace

void StartHostingNewMap(game::Game& game) {
    ReadStartPositions(*game.World, MapName(game.MapLists, game.Settings.SpielKarte));
    CreateServer(game, 0);
}

void HostFromSave(game::Game& game) {
    CreateServer(game, 1);
}

void HostLobbyScreen(game::Game& game, int32_t) {
    MenuItemList& items = BeginScreen(game, "Auf Mitspieler warten ...");
    LobbyState& lobby = game.Lobby;
    AddNameLabel(items, lobby, game.Settings.Spielername, 180);
    game.Network->ClientNames(lobby.Names);
    for (size_t k = 0; k < lobby.Names.size(); ++k)
        AddNameLabel(items, lobby, lobby.Names[k], (static_cast<int32_t>(k) + kFirstClientRow) * 60);
    AddBackButton(items, kSinglePlayerMenu);
    AddButton(items, "Starten", 720, 660, kHostStartsGame);
    ReceiveNames(game);
    SendNames(game);
}

void HostStartsGame(game::Game& game, int32_t) {
    game.Network->FixPlayerNumbers();
    SendStart(game);
    play::World& world = *game.World;
    world.LocalPlayer = 1;
    const std::string_view map = MapName(game.MapLists, game.Settings.SpielKarte);
    if (map.empty() || !play::StartNewGame(game, map)) {
        game.FrontEnd.MenuState = kHostLobby;
        return;
    }
    ApplyAfterGameRule(game);
}

}  // namespace shell
