#include "game/play/loop/pending_calls.h"

#include "game/session/session.h"

namespace play {

void DrawDragBox(game::Session& /*game*/) {}
void ApplyWheelZoom(game::Session& /*game*/) {}
void MoveCamera(game::Session& /*game*/) {}

}  // namespace play
