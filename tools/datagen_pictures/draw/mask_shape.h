// A coverage mask (rendered text) as a shape, with true depth inside it for bevels.
#pragma once

#include "tools/datagen_pictures/draw/canvas.h"

namespace pictures {

// The mask placed with its top-left corner at `at`.
Shape ShapeOfMask(const Mask& mask, Vec2 at);

}  // namespace pictures
