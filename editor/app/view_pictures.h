// The map view's pictures: the ground tiles 100 to 105 and the object pictures by ItemId, each scaled to the
// size it is shown at, black transparent.
#pragma once

#include <QImage>
#include <cstdint>
#include <map>
#include <string_view>

namespace editor {

using ViewPictures = std::map<int32_t, QImage>;

// Loads a bitmap file (a program path) as picture `number`, shown size x size; false when it cannot be read
// or is no picture. The callers go on without it.
bool LoadEditorTexture(ViewPictures& pictures, int32_t number, std::string_view file, int32_t size);
// Every picture of the view, the ground of no kind made in code.
ViewPictures LoadViewPictures();

}  // namespace editor
