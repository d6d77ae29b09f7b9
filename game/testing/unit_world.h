// A small open map with a session around it, for the tests of the unit pass: a single-player game of player
// 1 at game speed 1, the recording sound behind the rules' feedback, no screen, and units of known picture
// sizes.
#pragma once

#include <cstdint>
#include <string>

#include "game/play/rules/ground/passability.h"
#include "game/play/view/rule_feedback.h"
#include "game/play/world/add_records.h"
#include "game/play/world/item_ids.h"
#include "game/session/session.h"
#include "game/testing/test_objects.h"
#include "runtime/media/recording_sound.h"

namespace play {

inline constexpr float kTank = 2402;       // width 64, radius 16
inline constexpr float kInfantry = 2101;   // width 32, radius 8
inline constexpr float kHarvester = 2002;  // width 64
inline constexpr float kBuilder = 2001;    // width 64
inline constexpr float kTower = 1054;      // width 64

struct UnitWorld {
    // An open map with the map file's X and Y: cells 1 .. x - 1 are free.
    explicit UnitWorld(int32_t x = 19, int32_t y = 19) {
        session.Sound = &sound;
        session.Settings.GameSpeed = 1;
        World& w = *session.World;
        w.MapWidth = x + 1;
        w.MapHeight = y + 1;
        w.LocalPlayer = 1;
        w.GameTime = 100;
        for (float type : {kTank, kHarvester, kBuilder, kTower})
            w.PictureSizes.Set(static_cast<int32_t>(type), 64, 64);
        w.PictureSizes.Set(static_cast<int32_t>(kInfantry), 32, 32);
        RebuildPassabilityGrid(w);
    }

    World& world() { return *session.World; }
    RuleContext rules() const { return RuleContextOf(session); }

    // A standing unit of player 1 without a target, appended to Units; stance 2, range 3, turn rate 10,
    // top speed 50, reload time 50.
    UnitRecord& Add(float type, float x, float y, int32_t owner = 1) {
        World& w = world();
        w.Units.Last();
        AddUnit(w, ArmedUnit(static_cast<float>(100010 + 10 * w.Units.Count()), type, owner, x, y,
                             IsTowerType(type) ? 0.0f : 50.0f));
        return w.Units.Current();
    }
    // The same, sent to (destX, destY) by a move order.
    UnitRecord& AddMover(float type, float x, float y, float destX, float destY, int32_t owner = 1) {
        UnitRecord& u = Add(type, x, y, owner);
        u.TargetId = 0;
        u.DestX = destX;
        u.DestY = destY;
        return u;
    }

    rt::RecordingSound sound;
    game::Session session;
    SessionFeedback feedback{session};
};

}  // namespace play
