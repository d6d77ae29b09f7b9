#include "game/play/loop/pending_calls.h"

#include "game/session/session.h"

namespace play {

void KiPlayerTick(game::Session& /*game*/, int32_t /*kiPlayer*/) {}

}  // namespace play
