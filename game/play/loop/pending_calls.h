// The game loop's calls into the parts of the game that are not built yet. Each does nothing so far; the
// ones that may end the loop let it run on.
#pragma once

#include <cstdint>

namespace game {
struct Session;
}

namespace play {

// The frame body's phases, in their order.
void DrawShotsAndEffects(game::Session& game);  // 12: shots, effects, glow, darkness, night lights
// 15: false on a peer's "PAUSE".
bool ExchangeNetworkState(game::Session& game);
void DrawDragBox(game::Session& game);  // 16
// In 17, the mouse phase: the zoom by the mouse wheel.
void ApplyWheelZoom(game::Session& game);
void DrawInterface(game::Session& game);  // 18: hints, HUD, radar, sidebar, cursor, tooltip, ticker
void MoveCamera(game::Session& game);  // 19: scrolling, Delete, control groups, chat, debug overlay, limits

// NetRole of the network transport: 0 no connection, 1 host, 2 client, below 0 a failed attempt.
int32_t NetRole(const game::Session& game);

// Escape's hand-over to the send thread. A peer that stops reading must not hang the game, so the wait
// for the send buffer is bounded: kSendWaitStepMs at a time, at most kMaxSendWaitSteps times. Without a
// connection nothing is pending and the send thread drops what it is given, so neither waits.
inline constexpr int32_t kSendWaitStepMs = 100;
inline constexpr int32_t kMaxSendWaitSteps = 50;
// True when the send buffer is free.
bool WaitForSendBuffer(game::Session& game);
// "PAUSE" into send buffer 1, NetSendPending := 1.
void SendPause(game::Session& game);

}  // namespace play
