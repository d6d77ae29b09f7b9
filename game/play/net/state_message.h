// The state message "DATEN" that the peers of a networked game exchange every frame: a chat line, the frame
// rate and every building, unit and shot of the sender; the host adds the storms, the clock, the game time
// and the speed. A client takes from the host every object of another player; the host takes from a client
// only the objects of that client. A received record must be one a save game could hold; one that is not is
// passed over, and a message that ends before its last field changes nothing.
//
// Layout, every number an i32 (little-endian), every text ended by a zero byte:
//   "DATEN"; "CHAT" and the line, or "NOCHAT"; a client's player number (not from the host); the frame rate;
//   buildings, units and shots: each a count, then each record led by its owner (state_records.h);
//   from the host: the storms (count, then X, Y, Direction, Reserved each), DayClock, GameTime, GameSpeed.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/message_bank.h"
#include "game/play/world/world.h"

namespace play {

struct StateSender {
    int32_t LocalPlayer = 0;
    // A client's own; the host's is the lowest of its players'.
    int32_t FrameRate = 0;
    // The finished chat line to go along, or none.
    const std::string* ChatText = nullptr;
};

void BuildClientStateMessage(const World& world, const StateSender& sender, net::MessageWriter& out);
void BuildHostStateMessage(const World& world, const StateSender& sender, float gameSpeed,
                           net::MessageWriter& out);

struct StateReceived {
    bool Applied = false;  // a whole "DATEN" changed the world; the bank then holds "LEER"
    int32_t FrameRate = 0;
    std::string Chat;  // the line that went into the ticker, if any
};

// A client's world takes the host's message in bank: everything not of LocalPlayer is replaced; the storms,
// the clock, the game time and the speed (kept within its range) are the host's.
StateReceived ApplyHostStateMessage(World& world, net::NetMessage& bank, float& gameSpeed);
// The host's world takes the message of the client that is player sender: that player's objects are
// replaced, whatever the message says its sender is.
StateReceived ApplyClientStateMessage(World& world, net::NetMessage& bank, int32_t sender);

}  // namespace play
