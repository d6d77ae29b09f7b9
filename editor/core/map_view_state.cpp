#include "editor/core/map_view_state.h"

#include <algorithm>
#include <array>

#include "mapfile/map_file.h"
#include "runtime/core/numbers.h"

namespace editor {
namespace {

bool InPaintArea(const ViewState& v) {
    return v.Mx > 380 && v.Mx < 980 && v.My > 20 && v.My < 620;
}

// A colour's place in the array plus 1 is its ground code: (255, 255, 0) gives 3. Alpha is masked
// out, and the match is exact, so a slightly different shade gives 0.
int32_t GroundOfColour(uint32_t pixel) {
    constexpr std::array<uint32_t, 5> kColours = {rt::Argb(128, 64, 0), rt::Argb(255, 128, 0),
                                                  rt::Argb(255, 255, 0), rt::Argb(0, 128, 128),
                                                  rt::Argb(255, 0, 0)};
    for (size_t i = 0; i < kColours.size(); ++i)
        if ((pixel & 0xFFFFFFu) == (kColours[i] & 0xFFFFFFu)) return static_cast<int32_t>(i + 1);
    return 0;
}

}  // namespace

void TrackPointer(ViewState& view, int32_t areaX, int32_t areaY, bool unitsTab) {
    view.PrevMx = view.Mx;
    view.PrevMy = view.My;
    view.Mx = areaX + kOuterX;
    view.My = areaY + kOuterY;
    // 382 and 42 are the view's corner plus the outer offset (380 + 2, 22 + 20). The ground tab
    // takes half a tile less. Unscrolled, Mx = 412 gives cell 1 on the units tab, and Mx = 397,
    // the middle of the first tile, gives 1 on the ground tab.
    const double across = unitsTab ? 382 : 367, down = unitsTab ? 42 : 27;
    // Computed in double, which keeps the fraction for rounding and cannot overflow with a far
    // scrolled view.
    view.Cx = rt::Round((static_cast<double>(view.Mx) - view.Ox - across) / kTile);
    view.Cy = rt::Round((static_cast<double>(view.My) - view.Oy - down) / kTile);
}

void Paint(EditorMap& map, int32_t cx, int32_t cy, int32_t code, int32_t brush) {
    for (int32_t a = 1; a <= brush; ++a)
        for (int32_t b = 1; b <= brush; ++b) {
            int32_t x = cx + a - 2, y = cy + b - 2;
            // The limit is the grid, not the map's size: with cx = 50 and brush 3, vertices 49 to
            // 51 are set even if the map is 50 wide.
            if (OnGrid(x, y)) At(map.Terrain, x, y) = code;
        }
}

bool HandleMouse(EditorMap& map, ViewState& view, bool left, bool right, const Tools& tools) {
    if (right) {
        // Summed in 64 bits and held to half the int32_t range, so adding a tile's 30 * x to the
        // offset later still fits.
        view.Ox = static_cast<int32_t>(
            std::clamp<int64_t>(int64_t{view.Ox} + view.Mx - view.PrevMx, INT32_MIN / 2, INT32_MAX / 2));
        view.Oy = static_cast<int32_t>(
            std::clamp<int64_t>(int64_t{view.Oy} + view.My - view.PrevMy, INT32_MIN / 2, INT32_MAX / 2));
    }
    if (left) {
        view.Latch = true;
        // Runs in every pass while the button is held, so dragging paints a trail.
        if (InPaintArea(view) && view.Cx >= 1 && view.Cx <= map.Width && view.Cy >= 1 &&
            view.Cy <= map.Height && !tools.UnitsTab)
            Paint(map, view.Cx, view.Cy, tools.GroundCode, tools.Brush);
        return false;
    }
    if (!view.Latch) return false;
    // Cleared before the area test, so a release outside the view uses up the press.
    view.Latch = false;
    // Cells lie between vertices, so a map 50 wide has cells 1 to 49, while painting above allows
    // 50.
    if (!InPaintArea(view) || view.Cx < 1 || view.Cx > map.Width - 1 || view.Cy < 1 ||
        view.Cy > map.Height - 1 || !tools.UnitsTab)
        return false;
    PlaceObject(map, view.Cx, view.Cy, tools.What);
    return true;
}

bool ShowsPosition(const ViewState& view) {
    return view.Mx > 380 && view.Mx < 980 && view.My > 40 && view.My < 640;
}

void ImportPicture(EditorMap& map, const rt::Image& picture) {
    // A picture of 30 x 200 gives a map of 40 x 160: the columns it lacks get code 0, the rows
    // beyond 160 are dropped.
    map.Width = std::clamp(picture.width, mapfile::kMinSize, mapfile::kMaxSize);
    map.Height = std::clamp(picture.height, mapfile::kMinSize, mapfile::kMaxSize);
    for (int32_t x = 0; x < map.Width; ++x)
        for (int32_t y = 0; y < map.Height; ++y)
            At(map.Terrain, x, y) =
                x < picture.width && y < picture.height ? GroundOfColour(picture.At(x, y)) : 0;
}

}  // namespace editor
