/*
 * Paints one pass of the view into an image, back to front: ground, objects, half-transparent
 * preview, grid with numbers, marker. The preview uses the cell left by the previous pass; only
 * then does TrackPointer store the new pointer and cell in the shared ViewState. Grid and marker
 * share the white pen that DrawGrid sets.
 */
#include "editor/app/map_view.h"

#include <QPainter>
#include <string>

namespace editor {
namespace {

// Takes a tile's top left corner in view pixels. The margins let partly visible tiles through: a
// tile at -29 still shows one pixel column and passes, one at 620 starts beyond the 600 pixel view
// and fails.
bool NearView(int32_t x, int32_t y) {
    return x > -50 && x < 620 && y > -50 && y < 620;
}

// A number without a picture draws nothing, so what lies beneath stays visible.
void Draw(QPainter& p, const ViewPictures& pictures, int32_t number, int32_t x, int32_t y) {
    auto it = pictures.find(number);
    if (it != pictures.end()) p.drawImage(x, y, it->second);
}

void Number(QPainter& p, int32_t value, int32_t x, int32_t y) {
    p.drawText(QRect(x, y, 40, 20), Qt::AlignLeft | Qt::AlignTop, QString::number(value));
}

// On the units tab the lines run through the vertex centres and the numbers count the cells
// between them; on the ground tab the lines are the tile borders and the numbers count tiles. A
// width of 50 gives 50 lines and numbers to 49 on the first, 51 lines and numbers to 50 on the
// second.
void DrawGrid(QPainter& p, const EditorMap& map, const ViewState& v, bool unitsTab) {
    p.setPen(Qt::white);
    const int32_t w = map.Width, h = map.Height;
    if (unitsTab) {
        for (int32_t i = 0; i < w; ++i)
            p.drawLine(30 * i + v.Ox + 15, v.Oy + 15, 30 * i + v.Ox + 15, v.Oy + 15 + 30 * (h - 1));
        for (int32_t j = 0; j < h; ++j)
            p.drawLine(v.Ox + 15, 30 * j + v.Oy + 15, v.Ox + 15 + 30 * (w - 1), 30 * j + v.Oy + 15);
        // The other coordinate is fixed at 7, so the numbers stay at the view's edge while the map
        // scrolls.
        for (int32_t i = 0; i <= w - 2; ++i) Number(p, i + 1, 30 * i + v.Ox + 22, 7);
        for (int32_t j = 0; j <= h - 2; ++j) Number(p, j + 1, 7, 30 * j + v.Oy + 22);
    } else {
        for (int32_t i = 0; i <= w; ++i) p.drawLine(30 * i + v.Ox, v.Oy, 30 * i + v.Ox, v.Oy + 30 * h);
        for (int32_t j = 0; j <= h; ++j) p.drawLine(v.Ox, 30 * j + v.Oy, v.Ox + 30 * w, 30 * j + v.Oy);
        for (int32_t i = 0; i < w; ++i) Number(p, i + 1, 30 * i + v.Ox + 7, 7);
        for (int32_t j = 0; j < h; ++j) Number(p, j + 1, 7, 30 * j + v.Oy + 7);
    }
}

}  // namespace

void DrawMapView(QImage& target, const EditorMap& map, ViewState& view, const ViewPictures& pictures,
                 const ViewChoices& choices, int32_t pointerX, int32_t pointerY) {
    if (target.isNull()) return;
    QPainter p(&target);
    p.fillRect(target.rect(), QColor(64, 64, 64));
    const int32_t ox = view.Ox, oy = view.Oy;
    // The kGridSize bound keeps At inside the vector, which it indexes unchecked.
    for (int32_t x = 0; x < map.Width && x < kGridSize; ++x)
        for (int32_t y = 0; y < map.Height && y < kGridSize; ++y)
            if (NearView(30 * x + ox, 30 * y + oy))
                Draw(p, pictures, 100 + At(map.Terrain, x, y), 30 * x + ox, 30 * y + oy);
    // A second loop, because an object starts 15 pixels into its tile and reaches over its
    // neighbours; in one loop, ground drawn later would cover it.
    for (int32_t x = 0; x < map.Width && x < kGridSize; ++x)
        for (int32_t y = 0; y < map.Height && y < kGridSize; ++y)
            if (int32_t id = At(map.Objects, x, y); id != 0 && NearView(30 * x + ox, 30 * y + oy))
                Draw(p, pictures, id, 30 * x + ox + 15, 30 * y + oy + 15);

    p.setOpacity(128.0 / 255.0);
    if (choices.UnitsTab) {
        // Cells count from 1, so cell 5 gives 135 = 30 * 4 + 15, just where the object appears
        // once placed on vertex 4.
        Draw(p, pictures, choices.SelectedType, 30 * view.Cx + ox - 15, 30 * view.Cy + oy - 15);
    } else {
        // The same offsets as in Paint, so the preview covers the vertices a click would change.
        for (int32_t a = 1; a <= choices.Brush; ++a)
            for (int32_t b = 1; b <= choices.Brush; ++b)
                Draw(p, pictures, 100 + choices.GroundCode, 30 * (view.Cx + a - 2) + ox,
                     30 * (view.Cy + b - 2) + oy);
    }
    p.setOpacity(1.0);

    TrackPointer(view, pointerX, pointerY, choices.UnitsTab);
    DrawGrid(p, map, view, choices.UnitsTab);
    if (choices.SelectedCell) {
        const QPoint centre(30 * choices.SelectedCell->first + view.Ox,
                            30 * choices.SelectedCell->second + view.Oy);
        p.setBrush(Qt::NoBrush);
        for (int r : {20, 18, 16}) p.drawEllipse(centre, r, r);
    }
}

}  // namespace editor
