#include "game/shell/lobby/client_lobby.h"

#include <string>

#include "game/net/wire_format.h"
#include "game/play/load/game_save.h"
#include "game/play/load/network_start.h"
#include "game/play/loop/game_loop.h"
#include "game/play/net/network_step.h"
#include "game/play/save/save_game.h"
#include "game/play/world/object_ids.h"
#include "game/shell/lobby/lobby_labels.h"
#include "game/shell/lobby/lobby_messages.h"
#include "game/shell/lobby/lobby_states.h"
#include "game/shell/menu/after_game.h"
#include "game/shell/menu/menu_screen_parts.h"
#include "runtime/core/files.h"

namespace shell {
namespace {

constexpr int32_t kFirstNameRow = 3;  // the host's name at y = 3 * 60
constexpr int32_t kFirstClientNumber = 100000;

// The handled message is marked and the bank released before a game starts, so that nothing the game
// receives is marked after it.
void Release(net::Network& network) {
    net::MarkConsumed(network.ReceiveBank());
    network.NetReceiveFree() = 1;
}

void PlayGame(game::Game& game) {
    game.Loop.GameFrame = 0;
    play::GameLoopHead(game);
    ApplyAfterGameRule(game);
}

void TakePlayerList(game::Game& game, net::MessageReader& in) {
    const int32_t count = in.GetLong();
    if (count < 1 || count > net::kMaxPlayers) return;
    std::vector<std::string>& names = game.Lobby.Names;
    names.resize(static_cast<size_t>(count));
    for (std::string& name : names) name.assign(in.GetString());
    const std::optional<int32_t> own = ClientPlayerNumber(in.GetLong());
    if (in.Short()) return;
    game.Network->SetPlayerNames(names);
    if (own) game.Network->OwnPlayerNumber = *own;
}

void TakeStart(game::Game& game, net::MessageReader& in) {
    net::Network& network = *game.Network;
    const std::optional<int32_t> own = ClientPlayerNumber(in.GetLong());
    const int32_t x = in.GetLong();
    const int32_t y = in.GetLong();
    if (!own || in.Short()) return;
    network.OwnPlayerNumber = *own;
    network.StartViewX = x;
    network.StartViewY = y;
    game.FrontEnd.MenuState = kClientWaitsForStart;
}

// The game goes on from this client's own save of the name the host chose; false when there is none.
bool StartFromSave(game::Game& game, net::MessageReader& in) {
    const std::optional<std::string_view> name = PeerSaveName(in);
    if (!name) return false;
    game.Settings.savename.assign(*name);
    if (!play::LoadGame(game, game.Settings.savename)) return false;
    play::World& world = *game.World;
    world.NextObjectId = play::NextObjectIdAfterLoad(world, world.LocalPlayer);
    Release(*game.Network);
    PlayGame(game);
    return true;
}

void Receive(game::Game& game) {
    net::Network& network = *game.Network;
    if (network.NetReceiveFree() != 0) return;
    net::MessageReader in(network.ReceiveBank());
    const std::string_view kind = in.GetString();
    if (kind == net::kPlayerKind) {
        TakePlayerList(game, in);
    } else if (kind == kStartKind) {
        TakeStart(game, in);
    } else if (kind == kStartFromSaveKind && StartFromSave(game, in)) {
        return;
    }
    Release(network);
}

void SendName(game::Game& game) {
    net::Network& network = *game.Network;
    if (network.NetSendPending() != 0) return;
    net::MessageWriter out(network.SendBank());
    out.PutString(net::kPlayerKind);
    out.PutLong(network.OwnPlayerNumber);
    out.PutString(game.Settings.Spielername);
    play::HandOverMessage(game, out);
}

}  // namespace

void ClientLobbyScreen(game::Game& game, int32_t) {
    MenuItemList& items = BeginScreen(game, "Auf Mitspieler warten ...");
    LobbyState& lobby = game.Lobby;
    game.Network->ClientNames(lobby.Names);
    for (size_t k = 0; k < lobby.Names.size(); ++k)
        AddNameLabel(items, lobby, lobby.Names[k], (static_cast<int32_t>(k) + kFirstNameRow) * 60);
    AddBackButton(items, kJoinScreen);
    Receive(game);
    SendName(game);
}

void ClientWaitsForStart(game::Game& game, int32_t) {
    net::Network& network = *game.Network;
    if (network.NetReceiveFree() != 0) return;
    const std::string path = play::SaveGamePath(play::kNetworkStartSave);
    if (!rt::File::Open(path, rt::File::Mode::Read)) {
        network.NetReceiveFree() = 1;
        return;
    }
    const bool loaded = play::LoadGame(game, play::kNetworkStartSave);
    rt::DeleteFile(path);
    network.NetReceiveFree() = 1;
    if (!loaded) return;
    play::World& world = *game.World;
    world.LocalPlayer = network.OwnPlayerNumber;
    world.NextObjectId = world.LocalPlayer + kFirstClientNumber;
    game.Camera.CameraX = static_cast<float>(network.StartViewX);
    game.Camera.CameraY = static_cast<float>(network.StartViewY);
    PlayGame(game);
}

}  // namespace shell
