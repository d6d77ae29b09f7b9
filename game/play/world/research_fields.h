// The research field of a player record that a research item number stands for.
#pragma once

#include <cstdint>

#include "game/play/world/player_record.h"

namespace play {

// The field of research 712 to 716, 722 to 726 or 731 to 734; nullptr for any other number.
inline const int32_t* ResearchField(const PlayerRecord& p, int32_t item) {
    switch (item) {
        case 712:
            return &p.Research712;
        case 713:
            return &p.Research713;
        case 714:
            return &p.Research714;
        case 715:
            return &p.Research715;
        case 716:
            return &p.Research716;
        case 722:
            return &p.Research722;
        case 723:
            return &p.Research723;
        case 724:
            return &p.Research724;
        case 725:
            return &p.Research725;
        case 726:
            return &p.Research726;
        case 731:
            return &p.Research731;
        case 732:
            return &p.Research732;
        case 733:
            return &p.Research733;
        case 734:
            return &p.Research734;
        default:
            return nullptr;
    }
}

// The field's value (1 once the research is finished), 0 for a number without a field.
inline int32_t ResearchValue(const PlayerRecord& p, int32_t item) {
    const int32_t* field = ResearchField(p, item);
    return field != nullptr ? *field : 0;
}

}  // namespace play
