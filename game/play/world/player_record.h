// The per-player records and the statistics samples.
#pragma once

#include <cstdint>
#include <string>

namespace play {

struct PlayerRecord {
    int32_t AiMask = 0;  // 0 human; bits 8, 4, 2 allow building, producing, attacking
    int32_t StartX = 0;
    int32_t StartY = 0;
    int32_t Money = 0;
    int32_t Energy = 0;  // this frame's balance
    int32_t Research712 = 0;
    int32_t Research713 = 0;
    int32_t Research714 = 0;
    int32_t Research715 = 0;
    int32_t Research716 = 0;
    int32_t Research722 = 0;
    int32_t Research723 = 0;
    int32_t Research724 = 0;
    int32_t Research725 = 0;
    int32_t Research726 = 0;
    int32_t Research731 = 0;
    int32_t Research732 = 0;
    int32_t Research733 = 0;
    int32_t Research734 = 0;
    int32_t Enemy = 0;
    std::string Threat;  // six class flags, "|", the last player seen: "000000|0" when idle
    int32_t Harvested = 0;
    int32_t UnitsLost = 0;
    int32_t UnitsKilled = 0;
    int32_t BuildingsLost = 0;
    int32_t BuildingsDestroyed = 0;
    int32_t ResearchLabs = 0;
    int32_t ObjectCount = 0;
    bool operator==(const PlayerRecord&) const = default;
};

struct StatSample {
    int32_t Units = 0;
    int32_t Buildings = 0;  // of a type above 1020, so wall pieces do not count
    int32_t Money = 0;
    bool operator==(const StatSample&) const = default;
};

}  // namespace play
