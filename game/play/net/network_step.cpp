#include "game/play/net/network_step.h"

#include <algorithm>
#include <string_view>

#include "game/net/network.h"
#include "game/play/net/state_message.h"
#include "runtime/core/clock.h"
#include "runtime/core/harness.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kHost = 1;
constexpr int32_t kClient = 2;
constexpr std::string_view kPause = "PAUSE";
constexpr int32_t kPixelsPerCell = 32;

void ApplyReceived(game::Session& game, net::Network& network, int32_t role) {
    World& world = *game.World;
    net::NetMessage& bank = network.ReceiveBank();
    StateReceived got;
    if (role == kHost) {
        const int32_t sender = network.ReceivedFrom();
        got = ApplyClientStateMessage(world, bank, sender);
        if (got.Applied) network.PlayerFps[static_cast<size_t>(sender)] = got.FrameRate;
    } else {
        got = ApplyHostStateMessage(world, bank, game.Settings.GameSpeed);
    }
    if (!got.Chat.empty()) rt::harness::Trace({"chat", got.Chat});
}

// The lowest frame rate among the host and its clients.
int32_t LowestFrameRate(net::Network& network, int32_t own) {
    network.PlayerFps[1] = own;
    const size_t players = std::min<size_t>(network.ClientCount(), net::kMaxClients) + 1;
    return *std::min_element(network.PlayerFps.begin() + 1, network.PlayerFps.begin() + 1 + players);
}

void SendState(game::Session& game, net::Network& network, int32_t role) {
    game::TextEntryState& entry = game.InputState.TextEntry;
    const World& world = *game.World;
    const int32_t fps = game::FramesPerSecond(game.FrameTimer);
    StateSender sender{world.LocalPlayer, fps, entry.ChatSend == 1 ? &entry.ChatText : nullptr};
    entry.ChatSend = 0;
    net::MessageWriter out(network.SendBank());
    if (role == kHost) {
        sender.FrameRate = LowestFrameRate(network, fps);
        BuildHostStateMessage(world, sender, game.Settings.GameSpeed, out);
    } else {
        BuildClientStateMessage(world, sender, out);
    }
    HandOverMessage(game, out);
}

}  // namespace

bool ExchangeNetworkState(game::Session& game) {
    net::Network& network = *game.Network;
    const int32_t role = network.Role();
    if (role != kHost && role != kClient) return true;
    if (network.NetReceiveFree() == 0) {
        ApplyReceived(game, network, role);
        if (net::MessageKind(network.ReceiveBank()) == kPause) {
            net::MarkConsumed(network.ReceiveBank());
            return false;
        }
        network.NetReceiveFree() = 1;
    }
    if (network.NetSendPending() == 0) SendState(game, network, role);
    if (role == kHost) network.PlayerFps[1] = game::FramesPerSecond(game.FrameTimer);
    return true;
}

int32_t NetRole(const game::Session& game) {
    return game.Network->Role();
}

net::TrailerViews TrailerViewsOf(const game::Session& game) {
    net::TrailerViews views{};
    const World& world = *game.World;
    for (int32_t p = 1; p <= kLastPlayer; ++p) {
        const PlayerRecord& player = world.Players[static_cast<size_t>(p)];
        views[static_cast<size_t>(p)] = {rt::Saturate(int64_t{rt::Half(game.Display.ScreenWidth)} -
                                                      int64_t{kPixelsPerCell} * player.StartX),
                                         rt::Saturate(int64_t{rt::Half(game.Display.ScreenHeight)} -
                                                      int64_t{kPixelsPerCell} * player.StartY)};
    }
    return views;
}

void HandOverMessage(game::Session& game, const net::MessageWriter& message) {
    game.Network->HandOver(message, TrailerViewsOf(game));
}

bool WaitForSendBuffer(game::Session& game) {
    net::Network& network = *game.Network;
    if (network.Role() == 0) return true;
    rt::Wait(kSendWaitStepMs);
    for (int32_t step = 1; network.NetSendPending() != 0; ++step) {
        if (step >= kMaxSendWaitSteps) return false;
        rt::PollWait(kSendWaitStepMs);
    }
    return true;
}

void SendKindAlone(game::Session& game, std::string_view kind) {
    net::Network& network = *game.Network;
    if (network.NetSendPending() != 0) return;
    net::MessageWriter out(network.SendBank());
    out.PutString(kind);
    HandOverMessage(game, out);
}

void SendPause(game::Session& game) {
    SendKindAlone(game, kPause);
}

}  // namespace play
