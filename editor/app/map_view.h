// Drawing the map view once per pass: ground, objects, the preview under the mouse, grid and numbers, the
// marker of the selected row.
#pragma once

#include <QImage>
#include <optional>
#include <utility>

#include "editor/app/view_pictures.h"
#include "editor/core/editor_map.h"
#include "editor/core/map_view_state.h"

namespace editor {

struct ViewChoices {
    bool UnitsTab = false;
    int32_t SelectedType = 0;  // ItemId of the type list's entry
    int32_t GroundCode = 1;
    int32_t Brush = 1;
    std::optional<std::pair<int32_t, int32_t>> SelectedCell;  // the selected row's cell
};

// Steps 1 to 4 with the cell of the pass before, then the pointer is read (area coordinates) and the grid
// and marker drawn over it.
void DrawMapView(QImage& target, const EditorMap& map, ViewState& view, const ViewPictures& pictures,
                 const ViewChoices& choices, int32_t pointerX, int32_t pointerY);

}  // namespace editor
