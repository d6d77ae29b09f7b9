#include "game/play/interface/sidebar/radar.h"

#include "game/assets/pictures.h"
#include "game/assets/textures.h"
#include "game/play/interface/sidebar/backdrops.h"
#include "game/play/interface/sidebar/local_player.h"
#include "game/play/interface/sidebar/sidebar_drawing.h"
#include "game/play/interface/sidebar/unit_list.h"
#include "game/play/interface/sprite_text.h"
#include "game/play/rules/commands/selection.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kMapViewWidth = 768;
constexpr float kRadarCentre = 128;  // from the sidebar's left edge and from the top
constexpr float kBackdropX = 784;
constexpr float kBackdropY = 16;
constexpr float kBackdropSide = 224;
constexpr float kNoticeX = 896;
constexpr float kNoticeY = 108;
constexpr float kLineHeight = 20;
constexpr int32_t kStormDotSide = 3;
constexpr float kViewFrameWidth = 24;
constexpr float kViewFrameHeight = 23;
constexpr int32_t kViewFrameAlpha = 100;

// One screen pixel per 64 picture pixels, rounded up: a dot is at least one pixel.
int32_t DotSide(int32_t pictureSide) {
    return rt::Ceil(pictureSide / 64.0);
}

void DrawDot(rt::Screen& screen, int32_t owner, float x, float y, int32_t width, int32_t height) {
    game::DrawSprite3DZoomed(screen, game::kTeamDot + owner, rt::Round(x), rt::Round(y), DotSide(width),
                             DotSide(height), kOpaque);
}

void DrawRadar(game::Session& game, UnitList& list) {
    World& world = *game.World;
    rt::Screen& screen = *game.Screen;
    const RadarOrigin o = RadarOriginOf(game);
    const auto left = static_cast<float>(o.Left);
    const auto top = static_cast<float>(o.Top);
    DrawScaled(game, game::kBlackSquare, kBackdropX, kBackdropY, kBackdropSide, kBackdropSide,
               kBackdropAlpha);
    screen.DrawPicture(game::TerrainMinimap, o.Left, o.Top, rt::Transparency::Opaque);
    // Construction sites too, and whatever the fog hides.
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        const BuildingRecord& b = world.Buildings.Current();
        if (b.LifeState >= 0) DrawDot(screen, b.Owner, left + b.TileX, top + b.TileY, b.Width, b.Height);
    }
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        const UnitRecord& u = world.Units.Current();
        if (u.LifeState < 0) continue;
        DrawDot(screen, u.Owner, left + u.X, top + u.Y, u.Width, u.Height);
        if (IsSelected(u)) list.Add(game, u);
    }
    for (bool ok = world.Sandstorms.First(); ok; ok = world.Sandstorms.Next()) {
        const SandstormRecord& storm = world.Sandstorms.Current();
        game::DrawSprite3DZoomed(screen, game::kStormDot, o.Left + rt::Round(storm.X / 32) - 1,
                                 o.Top + rt::Round(storm.Y / 32) - 1, kStormDotSide, kStormDotSide, kOpaque);
    }
    if (game.Settings.F9_DUNKEL == 1)
        screen.DrawPicture(game::FogMinimap, o.Left, o.Top, rt::Transparency::ColourKey);
    const float zoom = game.Display.Zoom;
    game::DrawSprite3DZoomed(screen, game::kCursorPoint, o.Left - rt::Round(game.Camera.CameraX / 32),
                             o.Top - rt::Round(game.Camera.CameraY / 32) + 1,
                             rt::Round(kViewFrameWidth / zoom), rt::Round(kViewFrameHeight / zoom),
                             kViewFrameAlpha);
}

void DrawUnitListAlone(game::Session& game, UnitList& list) {
    World& world = *game.World;
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        const UnitRecord& u = world.Units.Current();
        if (u.LifeState >= 0 && IsSelected(u)) list.Add(game, u);
    }
}

}  // namespace

RadarOrigin RadarOriginOf(const game::Session& game) {
    const float s = game.Display.ScreenScale;
    const World& world = *game.World;
    return {rt::Round(kMapViewWidth * s) + rt::Round(kRadarCentre * s) - rt::Half(world.MapWidth),
            rt::Round(kRadarCentre * s) - rt::Half(world.MapHeight)};
}

bool HasRadar(const game::Session& game) {
    const World& world = *game.World;
    return LocalPlayerRecord(world).Energy > 0 && world.RadarAvailable == 1;
}

void DrawRadarAndUnitList(game::Session& game) {
    UnitList list;
    if (HasRadar(game)) {
        DrawRadar(game, list);
        return;
    }
    DrawSpriteText(game, "Keine Karte", kNoticeX, kNoticeY, kAlignCentre, 1);
    DrawSpriteText(game, "verf\xfcgbar", kNoticeX, kNoticeY + kLineHeight, kAlignCentre, 1);
    DrawUnitListAlone(game, list);
}

}  // namespace play
