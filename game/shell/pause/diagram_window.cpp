#include "game/shell/pause/diagram_window.h"

#include <algorithm>

#include "game/assets/graph_pictures.h"
#include "game/shell/menu/menu_click.h"
#include "runtime/core/numbers.h"

namespace shell {
namespace {

constexpr int32_t kWindowX = 100;
constexpr int32_t kWindowY = 150;
constexpr int32_t kScrollStep = 10;

void ScrollWhileHeld(game::Game& game, int32_t pictureWidth) {
    if (!game.InputState.Snapshot.LeftButton) return;
    int32_t& scroll = game.Pause.GraphScroll;
    const int32_t hovered = game.Menu.HoverTarget;
    if (hovered == kGraphScrollLeft && scroll > 0) scroll -= kScrollStep;
    if (hovered == kGraphScrollRight && scroll < pictureWidth - kDiagramWindowWidth) scroll += kScrollStep;
}

}  // namespace

int32_t DiagramWindowOffset(int32_t graphScroll, int32_t pictureWidth) {
    return std::max(0, std::min(graphScroll, pictureWidth - kDiagramWindowWidth));
}

void ShowDiagramWindow(game::Game& game) {
    rt::Screen& screen = *game.Screen;
    const int32_t width = screen.PictureWidth(game::kGraphImage);
    const int32_t height = rt::Round(game.GraphPictures.GraphHeight + 20.0f);
    const int32_t offset = DiagramWindowOffset(game.Pause.GraphScroll, width);
    screen.DrawPicturePart(game::kGraphImage, kWindowX, kWindowY, {offset, 0, kDiagramWindowWidth, height},
                           rt::Transparency::Opaque);
    screen.DrawPicture(game::kGraphLegend, kWindowX, kWindowY, rt::Transparency::ColourKey);
    ScrollWhileHeld(game, width);
}

}  // namespace shell
