#include "game/shell/lobby/paused_messages.h"

#include <string>

#include "game/play/load/game_save.h"
#include "game/play/loop/game_loop.h"
#include "game/play/net/network_step.h"
#include "game/play/world/add_records.h"
#include "game/shell/lobby/lobby_messages.h"
#include "game/shell/menu/after_game.h"

namespace shell {
namespace {

constexpr int32_t kPauseDigit = 5;

bool IsPauseScreen(int32_t state) {
    if (state <= 0) return false;
    while (state >= 10) state /= 10;
    return state == kPauseDigit;
}

bool Networked(const game::Game& game) {
    return game.Network->Role() != 0;
}

}  // namespace

void HandlePausedNetworkMessages(game::Game& game) {
    net::Network& network = *game.Network;
    if (!Networked(game) || !IsPauseScreen(game.FrontEnd.MenuState) || network.NetReceiveFree() != 0) return;
    net::NetMessage& bank = network.ReceiveBank();
    net::MessageReader in(bank);
    const std::string_view kind = in.GetString();
    if (kind == kResumeKind) {
        net::MarkConsumed(bank);
        // Released before the game runs, so nothing it receives is released twice.
        network.NetReceiveFree() = 1;
        play::GameLoopHead(game);
        ApplyFinishedGameRule(game);
        return;
    }
    if (kind == kSaveKind) {
        if (const std::optional<std::string_view> name = PeerSaveName(in)) {
            game.Settings.savename.assign(*name);
            net::MarkConsumed(bank);
            play::SaveGame(game, game.Settings.savename);
            TellSavedInTicker(game, game.Settings.savename);
        }
    }
    network.NetReceiveFree() = 1;
}

void SendResume(game::Game& game) {
    if (!Networked(game) || !play::WaitForSendBuffer(game)) return;
    play::SendKindAlone(game, kResumeKind);
}

void SendSaved(game::Game& game, std::string_view saveName) {
    if (!Networked(game) || !play::WaitForSendBuffer(game)) return;
    net::MessageWriter out(game.Network->SendBank());
    out.PutString(kSaveKind);
    out.PutString(saveName);
    play::HandOverMessage(game, out);
}

void TellSavedInTicker(game::Game& game, std::string_view saveName) {
    play::World& world = *game.World;
    play::AddInfoMessage(world, "INFO: Spielstand wurde gespeichert.");
    play::AddInfoMessage(world, "      \"" + std::string(saveName) + "\"");
}

}  // namespace shell
