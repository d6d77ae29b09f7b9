#include "game/play/rules/view_window.h"

namespace play {

int32_t MapToScreen(float world, float camera, float zoomScale) {
    return rt::Round(static_cast<float>(rt::Round(world + camera)) * zoomScale);
}

int32_t EffectToScreen(float position, float size, float camera, float screenScale, float zoom) {
    return rt::Round(static_cast<float>(rt::Round(position - size * screenScale + camera * screenScale)) *
                     zoom);
}

}  // namespace play
