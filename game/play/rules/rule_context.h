// What a rule reads besides the world: the settings and tables in force, the fog's frame phase and the
// part of the map on the screen. The loop builds one per frame; a test builds one in a line.
#pragma once

#include <cstdint>

#include "game/common/definition_tables.h"
#include "game/common/settings.h"
#include "game/play/rules/view_window.h"

namespace play {

struct RuleContext {
    const game::Settings& Settings;  // GameSpeed among them
    const game::Tables& Tables;
    ViewWindow View;
    int32_t FogPhase = 0;  // 0 to 4; the fog updates when it is 0
};

}  // namespace play
