// What the drawing passes of the map view share within a frame.
#pragma once

namespace game {

struct MapDrawing {
    float DrawX = 0;  // the screen point of the last IsNearScreen test that found it near
    float DrawY = 0;
    float EffectTileScale = 0.03125f;  // 0.03125 / ScreenScale: effect positions to cells
    float SunLevel = 0;                // the sun curve of the shadows and the darkness
};

}  // namespace game
