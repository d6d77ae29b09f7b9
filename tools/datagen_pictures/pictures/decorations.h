// Decorations as colour and height, shared by their pictures and their shadows.
#pragma once

#include <string_view>

#include "tools/datagen_pictures/draw/relief.h"

namespace pictures {

// The decoration by its file name without ".bmp" ("DEKO_Baum_1"); drawn once, on first use.
const ReliefSprite& DecorationRelief(std::string_view name);

}  // namespace pictures
