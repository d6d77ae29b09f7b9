#include "game/play/interface/sidebar/radar_picture.h"

#include "game/assets/pictures.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kMargin = 8;
// No ground grey and no team colour: the picture's transparent colour around the map.
constexpr rt::Rgb kOutside{255, 0, 255};

struct PictureBox {
    int32_t Left, Top, Width, Height;
};

PictureBox BoxOf(const game::Session& game, const RadarOrigin& o) {
    const World& world = *game.World;
    return {o.Left - kMargin, o.Top - kMargin, world.MapWidth + 2 * kMargin, world.MapHeight + 2 * kMargin};
}

// One screen pixel per 64 picture pixels, rounded up: a dot is at least one pixel.
int32_t DotSide(int32_t pictureSide) {
    return rt::Ceil(pictureSide / 64.0);
}

bool Paintable(const rt::Screen& screen, const PictureBox& box, const RadarDot& dot) {
    const rt::Image* team = screen.PictureImage(dot.Sprite);
    if (team != nullptr && (team->width != 1 || team->height != 1 ||
                            (team->pixels[0] & 0xFFFFFFu) == (rt::ToArgb(kOutside) & 0xFFFFFFu)))
        return false;
    if (dot.W <= 0 || dot.H <= 0) return true;
    return dot.X >= box.Left && dot.Y >= box.Top && int64_t{dot.X} + dot.W <= int64_t{box.Left} + box.Width &&
           int64_t{dot.Y} + dot.H <= int64_t{box.Top} + box.Height;
}

// The dot's pixels, each the team picture keyed as its sprite's texel.
void Paint(rt::Screen& screen, const PictureBox& box, const RadarDot& dot) {
    for (int32_t y = 0; y < dot.H; ++y)
        for (int32_t x = 0; x < dot.W; ++x)
            screen.DrawPicture(dot.Sprite, dot.X - box.Left + x, dot.Y - box.Top + y,
                               rt::Transparency::ColourKey);
}

}  // namespace

RadarDot BuildingDot(const RadarOrigin& o, const BuildingRecord& b) {
    return {game::kTeamDot + b.Owner, rt::Round(static_cast<float>(o.Left) + b.TileX),
            rt::Round(static_cast<float>(o.Top) + b.TileY), DotSide(b.Width), DotSide(b.Height)};
}

RadarDot UnitDot(const RadarOrigin& o, const UnitRecord& u) {
    return {game::kTeamDot + u.Owner, rt::Round(static_cast<float>(o.Left) + u.X),
            rt::Round(static_cast<float>(o.Top) + u.Y), DotSide(u.Width), DotSide(u.Height)};
}

int32_t RadarPictureLeft(const RadarOrigin& o) {
    return o.Left - kMargin;
}

bool CanPaintRadarPicture(const game::Session& game, const RadarOrigin& o) {
    const PictureBox box = BoxOf(game, o);
    const rt::Screen& screen = *game.Screen;
    const rt::Image* ground = screen.PictureImage(game::TerrainMinimap);
    if (box.Width <= 2 * kMargin || box.Height <= 2 * kMargin ||
        (ground != nullptr &&
         (ground->width > box.Width - 2 * kMargin || ground->height > box.Height - 2 * kMargin)))
        return false;
    bool paintable = true;
    game.World->Buildings.ForEachConst([&](const BuildingRecord& b) {
        if (b.LifeState >= 0 && !Paintable(screen, box, BuildingDot(o, b))) paintable = false;
    });
    game.World->Units.ForEachConst([&](const UnitRecord& u) {
        if (u.LifeState >= 0 && !Paintable(screen, box, UnitDot(o, u))) paintable = false;
    });
    return paintable;
}

void DrawRadarPicture(game::Session& game, const RadarOrigin& o) {
    const PictureBox box = BoxOf(game, o);
    rt::Screen& screen = *game.Screen;
    if (screen.PictureWidth(game::kRadarPicture) != box.Width ||
        screen.PictureHeight(game::kRadarPicture) != box.Height) {
        screen.CreatePicture(game::kRadarPicture, box.Width, box.Height);
        screen.SetPictureKey(game::kRadarPicture, kOutside);
    }
    World& world = *game.World;
    screen.SetDrawTarget(game::kRadarPicture);
    screen.FillRect({0, 0, box.Width, box.Height}, kOutside);
    screen.DrawPicture(game::TerrainMinimap, kMargin, kMargin, rt::Transparency::Opaque);
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        const BuildingRecord& b = world.Buildings.Current();
        if (b.LifeState >= 0) Paint(screen, box, BuildingDot(o, b));
    }
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        const UnitRecord& u = world.Units.Current();
        if (u.LifeState >= 0) Paint(screen, box, UnitDot(o, u));
    }
    screen.SetDrawTarget(rt::kScreenTarget);
    screen.DrawPicture(game::kRadarPicture, box.Left, box.Top, rt::Transparency::ColourKey);
}

}  // namespace play
