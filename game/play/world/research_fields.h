// The fourteen research fields of a player record by their item numbers.
#pragma once

#include <array>
#include <cstdint>

#include "game/play/world/player_record.h"

namespace play {

// The item numbers of the fourteen fields, in the record's order.
inline constexpr std::array<int32_t, 14> kResearchItems{712, 713, 714, 715, 716, 722, 723,
                                                        724, 725, 726, 731, 732, 733, 734};

// The field that records research item as finished, or nullptr for a number that is none of the fourteen
// (712 to 716, 722 to 726, 731 to 734).
int32_t* ResearchField(PlayerRecord& player, int32_t item);
const int32_t* ResearchField(const PlayerRecord& player, int32_t item);

// The field's value (1 once the research is finished), 0 for a number without a field.
inline int32_t ResearchValue(const PlayerRecord& player, int32_t item) {
    const int32_t* field = ResearchField(player, item);
    return field != nullptr ? *field : 0;
}

}  // namespace play
