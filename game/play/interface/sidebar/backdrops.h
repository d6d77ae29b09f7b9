// The translucent backdrops of the sidebar's menus and panels: each is drawn by the first of its kind
// in a frame, however many selected objects draw that menu or panel.
#pragma once

#include <cstdint>

#include "game/session/session.h"

namespace play {

inline constexpr int32_t kBackdropAlpha = 128;

enum class Backdrop : uint8_t {
    WorkVehicleFactoryMenu,
    BarracksMenu,
    SpeederFactoryMenu,
    QuadFactoryMenu,
    TankFactoryMenu,
    RobotFactoryMenu,
    GliderFactoryMenu,
    ResearchMenu,
    ConstructionMenu,
    StancePanel,
    SellPanel,
};

// Before the panel walks: no backdrop has been drawn in this frame.
void ForgetBackdrops(game::Session& game);
// Draws the backdrop (black, alpha 128, design units) unless this frame has drawn it already.
void DrawBackdropOnce(game::Session& game, Backdrop backdrop, float x, float y, float w, float h);

}  // namespace play
