#include "game/assets/textures.h"

#include <string>

#include "game/assets/end_program.h"

namespace game {

int32_t LoadTexture(game::Session& game, int32_t n, std::string_view file) {
    rt::Screen& screen = *game.Screen;
    if (!screen.LoadPictureFile(n, file))
        FatalError(game, "Datei \"" + std::string(file) + "\" konnte nicht geladen werden!");
    return screen.CreateSprite3D(n) ? 1 : 0;
}

void DrawSprite3DZoomed(rt::Screen& screen, int32_t n, int32_t x, int32_t y, int32_t w, int32_t h,
                        int32_t alpha) {
    screen.SetSprite3DSize(n, w, h);
    screen.DrawSprite3D(n, x, y, alpha);
}

}  // namespace game
