// Effects that are not ground marks fade and end by their kind.
#include "game/play/view/effect_motion.h"

#include <gtest/gtest.h>

#include "game/testing/unit_world.h"

namespace play {
namespace {

TEST(EffectMotion, EachKindLivesAsLongAsItsFadeAllows) {
    struct Case {
        int32_t sprite;
        float size, alpha;
        int32_t frames;  // at game speed 4, frames until it is gone
    } const cases[] = {
        {21, 10, 200, 12},   // fire: alpha below 16 after 12 frames
        {21, 3, 200, 3},     // or its size below 2
        {22, 8, 20, 5},      // smoke
        {3101, 8, 120, 5},   // impacts of weapons 1 and 2 keep their alpha and shrink
        {3103, 8, 155, 5},   // laser: 8 x GS a frame
        {3105, 8, 100, 7},   // plasma grows while it fades
        {2151, 8, 100, -1},  // a ground mark is not this walk's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        UnitWorld w;
        w.session.Settings.GameSpeed = 4;
        AddEffect(w.world(), c.sprite, c.size, 100, 100, 0, 0, c.alpha);
        int32_t frames = 0;
        while (!w.world().Effects.Empty() && frames < 50) {
            UpdateEffects(w.session);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames < 0 ? 50 : c.frames);
    }
}

}  // namespace
}  // namespace play
