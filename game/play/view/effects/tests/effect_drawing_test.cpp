// The shots and the effect walk over the map view: what is drawn where, at which size, angle and alpha,
// under which blend, and what the walk deletes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/view/effects/effect_walk.h"
#include "game/play/view/effects/shot_drawing.h"
#include "game/play/view/effects/shots_and_effects.h"
#include "game/play/world/add_records.h"
#include "game/testing/draw_calls.h"
#include "game/testing/loop_test_game.h"

namespace play {
namespace {

using testing::LoopTestGame;
using testing::SpriteDraw;
using testing::SpriteDraws;

// The drawn size, rotation and blend the recording adds to a sprite draw.
struct SpriteLook {
    int32_t Sprite, Width, Height, Rotation;
    rt::BlendMode Blend;
    bool operator==(const SpriteLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SpriteLook& l) {
    return out << "{" << l.Sprite << " " << l.Width << "x" << l.Height << " turned " << l.Rotation
               << " blend " << static_cast<int32_t>(l.Blend) << "}";
}

std::vector<SpriteLook> SpriteLooks(const rt::RecordingScreen& screen) {
    std::vector<SpriteLook> looks;
    for (const rt::ScreenCall& c : screen.CallsNamed("DrawSprite3D"))
        looks.push_back({c.args[0], c.args[4], c.args[5], c.args[6], static_cast<rt::BlendMode>(c.args[7])});
    return looks;
}

class EffectDrawing : public LoopTestGame {
  protected:
    EffectDrawing() {
        screen.Open(1024, 768, 32, rt::ScreenKind::Window);
        world.FogGrid.Fill(0);
        // Halves on both axes, to see each rounding.
        game.Camera = {-40.5f, 20.5f};
        game.Loop.SpinAngle = 40;
        game.Settings.TagNacht = -1;
        // Sprites to keep the drawn sizes and rotations.
        for (int32_t n : {21, 22, 24, 31, 3001, 3002, 3005, 3101, 3103}) {
            screen.CreatePicture(n, 16, 16);
            screen.CreateSprite3D(n);
        }
    }

    void SetScreen(int32_t width, int32_t height, float zoom) {
        SetDisplay(width, height, zoom);
        game.MapDrawing.EffectTileScale = 0.03125f / game.Display.ScreenScale;
    }

    std::vector<int32_t> EffectKinds() const {
        std::vector<int32_t> kinds;
        world.Effects.ForEachConst([&](const EffectRecord& e) { kinds.push_back(e.Sprite); });
        return kinds;
    }
};

TEST_F(EffectDrawing, ShotsAreCentredSixteenPixelPicturesTurnedToTheirDirection) {
    AddShot(world, 1, 3002, 0, 1, 100.5f, 200, 45.5f, 10, 5, 0, 100);
    AddShot(world, 1, 3005.4f, 0, 1, 300, 40, -90, 10, 5, 0, 100);
    AddShot(world, 1, 3002, 0, 1, 5000, 200, 0, 10, 5, 0, 100);  // far beyond the view
    struct Case {
        int32_t width, height;
        float zoom;
        std::vector<SpriteDraw> draws;
        int32_t side;
    } const cases[] = {
        {1024, 768, 1, {{3002, 52, 212, 255}, {3005, 252, 52, 255}}, 16},
        {800, 600, 2, {{3002, 81, 331, 255}, {3005, 394, 81, 255}}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        SetScreen(c.width, c.height, c.zoom);
        screen.ClearCalls();
        DrawShots(game);
        EXPECT_EQ(SpriteDraws(screen), c.draws);
        const std::vector<SpriteLook> looks = SpriteLooks(screen);
        ASSERT_EQ(looks.size(), 2u);
        EXPECT_EQ(looks[0], (SpriteLook{3002, c.side, c.side, 46, rt::BlendMode::Normal}));
        EXPECT_EQ(looks[1], (SpriteLook{3005, c.side, c.side, -90, rt::BlendMode::Normal}));
    }
}

TEST_F(EffectDrawing, AShotShowsOnlyWhereItsCellIsSeenNow) {
    world.FogGrid.Fill(-1);
    world.FogGrid(7, 7) = 0;
    AddShot(world, 1, 3001, 0, 1, 8 * 32 + 15, 8 * 32, 0, 10, 5, 0, 100);  // cell (8, 8), beside the seen one
    AddShot(world, 1, 3001, 0, 1, 9 * 32 + 16, 8 * 32, 0, 10, 5, 0, 100);  // cell (10, 8)
    screen.ClearCalls();
    DrawShots(game);
    const std::vector<SpriteDraw> draws = SpriteDraws(screen);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].X, 8 * 32 + 15 - 41 - 8);
    game.Settings.F9_DUNKEL = 0;
    screen.ClearCalls();
    DrawShots(game);
    EXPECT_EQ(SpriteDraws(screen).size(), 2u) << "without the fog of war every shot is seen";
}

// One walk updates everything, draws smoke, dust and impacts that still have alpha, and deletes what ended
// after its last draw; the glow then draws the fire.
TEST_F(EffectDrawing, TheWalkMovesDrawsAndDeletesEachKindAndTheGlowDrawsTheFire) {
    SetScreen(1024, 768, 1);
    game.Settings.GameSpeed = 4;
    AddEffect(world, 21, 5, 300, 100, 0, 0, 200);
    AddEffect(world, 22, 4, 100, 200, 0, 0, 50);
    AddEffect(world, 31, 2, 400, 400, 0, 0, 100);        // the storm's wind blows along +x
    AddEffect(world, 3103, 8, 200, 200, 0, 10, 20);      // fades below 1 and is not drawn
    AddEffect(world, 3101, 2, 200, 250, 0, 10.5f, 120);  // shrinks below 1: drawn once more, then gone
    AddEffect(world, 2452, 8, 150, 150, 0, 0, 100);      // a track print is the ground pass's
    AddEffect(world, 24, 3, 5000, 200, 0, 0, 100);       // far away: fades unseen
    screen.ClearCalls();
    UpdateAndDrawEffects(game);
    EXPECT_EQ(SpriteDraws(screen),
              (std::vector<SpriteDraw>{{22, 55, 216, 46}, {31, 358, 418, 98}, {3101, 159, 270, 120}}));
    EXPECT_EQ(SpriteLooks(screen), (std::vector<SpriteLook>{{22, 10, 10, 20000, rt::BlendMode::Normal},
                                                            {31, 4, 4, -40, rt::BlendMode::Normal},
                                                            {3101, 1, 1, 10, rt::BlendMode::Normal}}));
    EXPECT_EQ(EffectKinds(), (std::vector<int32_t>{21, 22, 31, 2452, 24}));
    world.Effects.ForEachConst([](const EffectRecord& e) {
        if (e.Sprite == 2452) {
            EXPECT_EQ(e.Alpha, 100);
        } else if (e.Sprite == 24) {
            EXPECT_EQ(e.Alpha, 96);
        }
    });

    screen.ClearCalls();
    DrawFireGlow(game);
    ASSERT_FALSE(screen.Calls().empty());
    EXPECT_EQ(screen.Calls().front().ToString(),
              "SetBlendMode " + std::to_string(static_cast<int32_t>(rt::BlendMode::SrcAlphaDestAlpha)));
    EXPECT_EQ(SpriteDraws(screen), (std::vector<SpriteDraw>{{21, 255, 116, 184}}));
    EXPECT_EQ(SpriteLooks(screen),
              (std::vector<SpriteLook>{{21, 9, 9, 30000, rt::BlendMode::SrcAlphaDestAlpha}}));
}

TEST_F(EffectDrawing, EffectsAreHiddenOrShownByTheirCellAtEveryScreenSize) {
    // At 1280 x 1024 an effect's position is world pixels x 1.25: cell 10 is at 400.
    SetScreen(1280, 1024, 1);
    game.Camera = {};
    world.FogGrid.Fill(1);
    world.FogGrid(10, 10) = 0;
    AddEffect(world, 22, 4, 400, 400, 0, 0, 100);
    AddEffect(world, 22, 4, 800, 400, 0, 0, 100);
    AddEffect(world, 21, 4, 400, 400, 0, 0, 100);
    AddEffect(world, 21, 4, 800, 400, 0, 0, 100);
    screen.ClearCalls();
    UpdateAndDrawEffects(game);
    DrawFireGlow(game);
    const std::vector<SpriteDraw> draws = SpriteDraws(screen);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].Sprite, 22);
    EXPECT_EQ(draws[0].X, 394);  // Round(400 - 4.8 x 1.25)
    EXPECT_EQ(draws[1].Sprite, 21);
}

TEST_F(EffectDrawing, ThePassRunsShotsEffectsGlowAndEndsOnTheFogEdgesBlend) {
    SetScreen(1024, 768, 1);
    AddShot(world, 1, 3001, 0, 1, 100, 100, 0, 10, 5, 0, 100);
    AddEffect(world, 21, 5, 300, 100, 0, 0, 200);
    AddEffect(world, 22, 4, 100, 200, 0, 0, 50);
    for (int32_t tagNacht : {-1, 1}) {
        SCOPED_TRACE(tagNacht);
        game.Settings.TagNacht = tagNacht;
        screen.ClearCalls();
        DrawShotsAndEffects(game);
        std::vector<std::string> calls;
        for (const rt::ScreenCall& c : screen.Calls())
            if (c.op == "SetBlendMode" || c.op == "DrawSprite3D")
                calls.push_back(c.op + " " + std::to_string(c.args[0]));
        const std::string glow =
            "SetBlendMode " + std::to_string(static_cast<int32_t>(rt::BlendMode::SrcAlphaDestAlpha));
        const std::string edges =
            "SetBlendMode " + std::to_string(static_cast<int32_t>(rt::BlendMode::SrcAlphaInvSrcColor));
        std::vector<std::string> expected = {"DrawSprite3D 3001", "DrawSprite3D 22", glow, "DrawSprite3D 21"};
        if (tagNacht == 1) {
            expected.push_back("SetBlendMode " +
                               std::to_string(static_cast<int32_t>(rt::BlendMode::InvDestAlphaInvSrcAlpha)));
            expected.push_back("DrawSprite3D 9005");
            expected.push_back("SetBlendMode " +
                               std::to_string(static_cast<int32_t>(rt::BlendMode::DestColorInvSrcAlpha)));
        }
        expected.push_back(edges);
        EXPECT_EQ(calls, expected);
    }
}

}  // namespace
}  // namespace play
