// The running game's side of the network: the exchange step of every frame, the hand-over of a message to
// the send worker with the views the host's trailers tell, and Escape's bounded wait and "PAUSE".
#pragma once

#include <cstdint>

#include "game/net/message_bank.h"
#include "game/net/net_shared.h"
#include "game/session/session.h"

namespace play {

// Phase 15 of the frame: applies the peer's "DATEN", leaves the loop on its "PAUSE" (false), and hands the
// next "DATEN" to the send worker once it is free. Nothing without a connection.
bool ExchangeNetworkState(game::Session& game);

// NetRole: 0 no connection, 1 host, 2 client, below 0 a failed attempt.
int32_t NetRole(const game::Session& game);

// The first view of each player that the host's trailers tell: the screen's centre on its start cell.
net::TrailerViews TrailerViewsOf(const game::Session& game);
// The message written into the send bank goes to the send worker (NetSendPending := 1).
void HandOverMessage(game::Session& game, const net::MessageWriter& message);

// A peer that stops reading must not hang the game, so the wait for the send bank is bounded: one step of
// kSendWaitStepMs, then more while a message is pending, at most kMaxSendWaitSteps in all. Without a
// connection nothing is pending and the send worker drops what it is given, so there is no wait.
inline constexpr int32_t kSendWaitStepMs = 100;
inline constexpr int32_t kMaxSendWaitSteps = 50;
// True when the send bank is free.
bool WaitForSendBuffer(game::Session& game);
// A message of only its kind ("PAUSE", "WEITER"), when the send bank is free.
void SendKindAlone(game::Session& game, std::string_view kind);
void SendPause(game::Session& game);

}  // namespace play
