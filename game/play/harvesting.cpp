#include "game/play/harvesting.h"

namespace play {

void SeekWork(World& /*world*/, UnitRecord& /*unit*/) {}

}  // namespace play
