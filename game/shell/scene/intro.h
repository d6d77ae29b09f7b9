// The intro: grains of sand stream from the left across a black screen, settle into the picture of the
// intro mask, rest, and blow away to the right, while a black veil opens and closes over them.
#pragma once

#include <cstdint>
#include <vector>

#include "game/assets/pictures.h"
#include "game/shell/scene/menu_layout.h"
#include "game/shell/scene/sand_grains.h"
#include "runtime/core/image.h"
#include "runtime/media/screen.h"
#include "runtime/media/sound.h"

namespace shell {

inline constexpr int32_t kIntroColumns = 256;
inline constexpr int32_t kIntroRows = 192;
// A mask cell where no grain settles, or one that a grain has taken.
inline constexpr int32_t kFreeCell = -1;
inline constexpr int32_t kVeilClosed = 255;
inline constexpr int32_t kIntroMusic = 5002;

struct IntroState {
    // The alpha each cell's grain settles with, by row and column (y * kIntroColumns + x), or kFreeCell.
    std::vector<int32_t> IntroMask = std::vector<int32_t>(size_t{kIntroColumns} * kIntroRows, kFreeCell);
    int32_t MaskCellCount = 0;        // cells that held a value when the mask was read
    int32_t SettledCount = 0;         // settled grains counted in the last drawn frame
    int32_t IntroDone = 0;            // 1 once the first grain has blown away
    int32_t IntroFade = kVeilClosed;  // alpha of the veil; the music's volume follows it
};

// The mask from the red of each pixel of the picture (red - 1); pixels the picture lacks read as red 0.
// Cells above 100 are lowered by a random 0 to 100, which gives the picture grain.
void ReadIntroMask(IntroState& intro, const rt::Image* picture);

// Before the first frame: veil closed, nothing settled, nothing done.
void StartIntro(IntroState& intro);

// The veil closes once no grain rests any more after the first has left; until then it opens, and the
// music rises with it.
void StepIntroVeil(IntroState& intro, rt::SoundSystem& sound);

// Ten steps of the grains: each adds ten at the left edge, moves or settles every grain, and drops those
// that passed the right edge.
void MoveSandGrains(IntroState& intro, SandGrainList& grains);

// One 3D frame of the grains and the veil over them; counts the settled grains.
void DrawIntro(rt::Screen& screen, IntroState& intro, SandGrainList& grains, const MenuLayout& layout);

}  // namespace shell
