// The units' spoken replies to the player's mouse actions: one a mouse action, while speech is on.
#pragma once

#include <cstdint>

#include "game/session/session.h"

namespace play {

// The first speech number of each reply and how many follow it.
struct Reply {
    int32_t First = 0;
    int32_t More = 0;  // Random(More) is added to First
};
inline constexpr Reply kSelectionReply = {11, 3};  // "Was_ist" .. "Was_soll_ich_machen"
inline constexpr Reply kMoveReply = {21, 2};       // "Jawohl_Sir" .. "Sofort"
inline constexpr Reply kAttackReply = {25, 2};     // "Ich_tue_was_ich_kann" .. "Schon_dabei"

// Plays the reply when none has been played for this mouse action and "Effekt_Sprache" is 1, and notes
// that one was played; otherwise it draws no random number.
void PlayReply(game::Session& game, const Reply& reply);

}  // namespace play
