// The threat string that the target scan leaves for a computer player, read: which unit classes of other
// players came near its work vehicles and towers, and whose unit came last.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace play {

// Six class flags, the bar, the last player seen: nothing seen.
inline constexpr std::string_view kIdleThreat = "000000|0";
inline constexpr int32_t kThreatClasses = 6;  // infantry, speeders, quads, tanks, robots, gliders

struct ThreatReading {
    bool Busy = false;
    std::array<bool, kThreatClasses> Seen{};  // by class 1 to 6
    int32_t LastSeen = 0;                     // a player of the game, or 0
};

// Maps and saves bring the string too, so it is read with care: a string of another length than the idle
// one reads as idle, only the character "1" marks a class, and a last digit that is no player from 1 to
// playerCount reads as 0.
ThreatReading ReadThreat(std::string_view threat, int32_t playerCount);

}  // namespace play
