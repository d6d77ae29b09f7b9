// The control mask of a computer-run player: which of its choices the tick carries out.
#pragma once

#include <cstdint>

#include "game/play/rules/ai/ki_rules.h"

namespace play {

// AiMask's binary digits, padded on the left with "0" to four, read from the left: a "0" first clears the
// building choice, a "0" second the unit choice, a "0" third the enemy. The fourth is not read, and research
// is never masked: 8 builds, 4 produces, 2 attacks, 15 does everything.
void ApplyControlMask(int32_t aiMask, KiChoices& choices, int32_t& enemy);

}  // namespace play
