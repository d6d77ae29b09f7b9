// The turning globe behind the menus: its grid of cells on the sphere, the lightning that flashes over it
// and the slices of its texture stretched onto the cells.
#pragma once

#include <cstdint>

#include "game/assets/pictures.h"
#include "game/shell/scene/menu_layout.h"
#include "game/shell/scene/menu_particles.h"
#include "runtime/media/screen.h"

namespace shell {

// The slice of row r and column c of the globe texture is picture kGlobeSliceBase + 100 r + c.

struct MenuGlobe {
    // Grid size n: 4n + 1 columns of cells (the last is not drawn) and 2n + 1 rows.
    int32_t GlobeGridSize = 9;
    float GlobeStep = 0.0f;   // degrees a cell spans
    int32_t GlobeRadius = 0;  // pixels; negative, so that north is up
    float GlobeAngle = 0.0f;  // degrees the globe has turned
    int32_t FlashCounter = 0;
    int32_t FlashAlpha = 0;  // of this frame's lightning; 0 without a flash
    MenuParticleList MenuParticles;
};

// Lays the cells of a grid of size globeGridSize onto the sphere and sizes the globe for the screen.
void SetUpGlobe(MenuGlobe& globe, int32_t globeGridSize, float screenScale);

// One frame of lightning: sets FlashAlpha, drawing random numbers.
void UpdateLightning(MenuGlobe& globe);

// Turns the globe by a frame and draws the cells that face the viewer, each lit by this frame's flash.
// Filtering is off afterwards and the blend mode is the flash's.
void DrawGlobe(rt::Screen& screen, const MenuLayout& layout, MenuGlobe& globe);

}  // namespace shell
