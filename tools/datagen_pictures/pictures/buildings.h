// Buildings as colour and height, shared by their pictures and their shadows.
#pragma once

#include <string_view>

#include "tools/datagen_pictures/draw/relief.h"

namespace pictures {

// The building picture by its file name without ".bmp" ("Kaserne"); drawn once, on first use.
const ReliefSprite& BuildingRelief(std::string_view name);

}  // namespace pictures
