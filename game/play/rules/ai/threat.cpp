#include "game/play/rules/ai/threat.h"

#include "game/play/world/world.h"

namespace play {
namespace {

constexpr size_t kLastSeenAt = kIdleThreat.size() - 1;

int32_t PlayerOfDigit(char digit, int32_t playerCount) {
    if (digit < '0' || digit > '9') return 0;
    const int32_t player = digit - '0';
    return IsPlayerNumber(player) && player <= playerCount ? player : 0;
}

}  // namespace

ThreatReading ReadThreat(std::string_view threat, int32_t playerCount) {
    ThreatReading reading;
    if (threat.size() != kIdleThreat.size() || threat == kIdleThreat) return reading;
    reading.Busy = true;
    for (size_t c = 0; c < reading.Seen.size(); ++c) reading.Seen[c] = threat[c] == '1';
    reading.LastSeen = PlayerOfDigit(threat[kLastSeenAt], playerCount);
    return reading;
}

}  // namespace play
