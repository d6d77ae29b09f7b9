#include "game/play/interface/sidebar/radar.h"

#include "game/assets/pictures.h"
#include "game/assets/textures.h"
#include "game/play/interface/sidebar/backdrops.h"
#include "game/play/interface/sidebar/local_player.h"
#include "game/play/interface/sidebar/radar_picture.h"
#include "game/play/interface/sidebar/sidebar_drawing.h"
#include "game/play/interface/sidebar/unit_list.h"
#include "game/play/interface/sprite_text.h"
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

void DrawDot(rt::Screen& screen, const RadarDot& dot) {
    game::DrawSprite3DZoomed(screen, dot.Sprite, dot.X, dot.Y, dot.W, dot.H, kOpaque);
}

void DrawBackdropAndGround(game::Session& game, const RadarOrigin& o) {
    DrawScaled(game, game::kBlackSquare, kBackdropX, kBackdropY, kBackdropSide, kBackdropSide,
               kBackdropAlpha);
    game.Screen->DrawPicture(game::TerrainMinimap, o.Left, o.Top, rt::Transparency::Opaque);
}

// What lies over the dots: the storms, the fog where it hides what was never seen, the view's frame.
void DrawStormsFogAndFrame(game::Session& game, const RadarOrigin& o) {
    World& world = *game.World;
    rt::Screen& screen = *game.Screen;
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

void DrawNotice(game::Session& game) {
    DrawSpriteText(game, "Keine Karte", kNoticeX, kNoticeY, kAlignCentre, 1);
    DrawSpriteText(game, "verf\xfcgbar", kNoticeX, kNoticeY + kLineHeight, kAlignCentre, 1);
}

UnitListLayout LayoutOfListedUnits(const game::Session& game) {
    UnitListLayout layout;
    game.World->Units.ForEachConst([&](const UnitRecord& u) {
        if (IsListed(u)) layout.Add(game, u);
    });
    return layout;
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
    const UnitListLayout layout = LayoutOfListedUnits(game);
    if (!HasRadar(game)) {
        DrawNotice(game);
        DrawUnitList(game, layout);
        return;
    }
    const RadarOrigin o = RadarOriginOf(game);
    // The list is drawn after all dots: it must not reach the radar's picture.
    if (layout.Right() > RadarPictureLeft(o) || !CanPaintRadarPicture(game, o)) {
        DrawRadarAndUnitListAsListed(game);
        return;
    }
    DrawScaled(game, game::kBlackSquare, kBackdropX, kBackdropY, kBackdropSide, kBackdropSide,
               kBackdropAlpha);
    DrawRadarPicture(game, o);
    DrawUnitList(game, layout);
    DrawStormsFogAndFrame(game, o);
}

void DrawRadarAndUnitListAsListed(game::Session& game) {
    if (!HasRadar(game)) {
        DrawNotice(game);
        DrawUnitListAsListed(game);
        return;
    }
    World& world = *game.World;
    rt::Screen& screen = *game.Screen;
    const RadarOrigin o = RadarOriginOf(game);
    DrawBackdropAndGround(game, o);
    // Construction sites too, and whatever the fog hides.
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        const BuildingRecord& b = world.Buildings.Current();
        if (b.LifeState >= 0) DrawDot(screen, BuildingDot(o, b));
    }
    int32_t slot = 0;
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        const UnitRecord& u = world.Units.Current();
        if (u.LifeState < 0) continue;
        DrawDot(screen, UnitDot(o, u));
        if (!IsListed(u)) continue;
        for (const SpriteRect& p : UnitListEntry(game, slot, u)) DrawSpriteRect(screen, p);
        ++slot;
    }
    DrawStormsFogAndFrame(game, o);
}

}  // namespace play
