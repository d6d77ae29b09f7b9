#include "game/play/loop/loop_head.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/loop/stats_sample.h"
#include "game/testing/loop_test_game.h"
#include "game/testing/test_objects.h"

namespace play {
namespace {

using testing::LoopTestGame;
using testing::ShadowHours;

using LoopHead = LoopTestGame;

TEST_F(LoopHead, DayClockWrapsToZeroAndGameTimeRunsOn) {
    game.Settings.Effekt_Schatten = -1;
    struct Case {
        float speed;
        int32_t from, next;
    };
    const Case cases[] = {
        {4, 86398, 0}, {4, 86392, 86396}, {1, 86399, 0}, {16, 86383, 86399}, {16, 86384, 0}};
    for (const Case& c : cases) {
        game.Settings.GameSpeed = c.speed;
        world.DayClock = c.from;
        world.GameTime = 1000;
        RunLoopHead(game);
        EXPECT_EQ(world.DayClock, c.next) << c.speed << " from " << c.from;
        EXPECT_EQ(world.GameTime, 1000 + static_cast<int32_t>(c.speed)) << c.speed;
    }
    // After the wrap the clock counts on from 0.
    game.Settings.GameSpeed = 4;
    world.DayClock = 86398;
    RunLoopHead(game);
    RunLoopHead(game);
    EXPECT_EQ(world.DayClock, 4);
}

TEST_F(LoopHead, FogPhaseTimerAndGameStarted) {
    game.Settings.Effekt_Schatten = -1;
    game.FrameTimer.FrameCount = 1;
    std::vector<int32_t> phases;
    for (int32_t i = 0; i < 6; ++i) {
        RunLoopHead(game);
        phases.push_back(game.Loop.FogPhase);
    }
    EXPECT_EQ(phases, (std::vector<int32_t>{1, 2, 3, 4, 0, 1}));
    EXPECT_EQ(game.Loop.GameStarted, 1);
    EXPECT_EQ(game.FrameTimer.FrameCount, 7);
}

// The frames (counted from 1) in which a sample is taken.
std::vector<int32_t> SampleFrames(game::Game& game, int32_t frames) {
    std::vector<int32_t> at;
    for (int32_t f = 1; f <= frames; ++f) {
        const int32_t before = game.World->StatsSampleIndex;
        RunLoopHead(game);
        if (game.World->StatsSampleIndex != before) at.push_back(f);
    }
    return at;
}

TEST_F(LoopHead, StatisticsSampleSpacingFollowsTheGameSpeed) {
    game.Settings.Effekt_Schatten = -1;
    struct Case {
        float speed;
        int32_t spacing;  // Round(384 / speed)
    };
    for (const Case& c : {Case{1, 384}, Case{5, 77}, Case{16, 24}}) {
        game.Loop.StatsCountdown = 0;
        world.StatsSampleIndex = 0;
        game.Settings.GameSpeed = c.speed;
        EXPECT_EQ(SampleFrames(game, 3 * c.spacing + 1),
                  (std::vector<int32_t>{1, 1 + c.spacing, 1 + 2 * c.spacing, 1 + 3 * c.spacing}))
            << c.speed;
    }
}

TEST_F(LoopHead, ASampleCountsTheUnitsBuildingsAndMoneyOfThisGame) {
    world.PlayerCount = 2;
    world.Players[1].Money = 1500;
    world.Players[2].Money = 70;
    world.Players[3].Money = 999;  // no player of this game
    // Owners outside the table's players 0 to 6 count nowhere.
    for (int32_t owner : {1, 2, 2, 0, 9}) AddTestUnit(world, 2101, 3.5f, 3.5f, owner);
    struct Building {
        int32_t type, owner;
    };
    for (Building b :
         {Building{1000, 1}, Building{1020, 1}, Building{1021, 1}, Building{1200, 2}, Building{1300, 7}})
        AddTestBuilding(world, b.type, 4, 4, b.owner);
    // What an earlier game left in this sample counts for nothing.
    world.StatsSampleIndex = 3;
    for (auto& player : world.StatsHistory) player[3] = {50, 60, 70};

    TakeStatsSample(world);
    EXPECT_EQ(world.StatsSampleIndex, 4);
    EXPECT_EQ(world.StatsHistory[0][3], (StatSample{1, 0, 70}));
    EXPECT_EQ(world.StatsHistory[1][3], (StatSample{1, 1, 1500}));
    EXPECT_EQ(world.StatsHistory[2][3], (StatSample{2, 1, 70}));
    EXPECT_EQ(world.StatsHistory[3][3], (StatSample{0, 0, 70}));
    EXPECT_EQ(world.StatsHistory[6][3], (StatSample{0, 0, 70}));
}

TEST_F(LoopHead, StatisticsStopAtTheLastSample) {
    world.Players[1].Money = 5;
    world.StatsSampleIndex = kStatsSamples - 1;
    TakeStatsSample(world);
    EXPECT_EQ(world.StatsSampleIndex, kStatsSamples);
    EXPECT_EQ(world.StatsHistory[1][kStatsSamples - 1].Money, 5);
    // Full: nothing more is stored and the index stays past the last sample.
    world.Players[1].Money = 6;
    for (int32_t i = 0; i < 3; ++i) TakeStatsSample(world);
    EXPECT_EQ(world.StatsSampleIndex, kStatsSamples);
    EXPECT_EQ(world.StatsHistory[1][kStatsSamples - 1].Money, 5);
}

TEST_F(LoopHead, TheShadowsOfANewHourLoadOnItsFirstFrameOnly) {
    world.DayClock = 46780;  // 12:59:40; speed 4 reaches 46800 (13:00) in the fifth frame
    for (int32_t i = 0; i < 10; ++i) RunLoopHead(game);
    // 46800 itself still counts to the old hour's frames: the load comes with 46804.
    EXPECT_EQ(ShadowHours(screen), (std::vector<int32_t>{13}));
    EXPECT_EQ(world.Hour, 13);
}

TEST_F(LoopHead, NoShadowReloadWithoutShadowsOrWithoutDayAndNight) {
    struct Case {
        int32_t schatten, tagNacht;
    };
    for (const Case& c : {Case{0, 1}, Case{-1, 1}, Case{1, -1}}) {
        game.Settings.Effekt_Schatten = c.schatten;
        game.Settings.TagNacht = c.tagNacht;
        world.DayClock = 46780;
        world.Hour = 9;
        screen.ClearCalls();
        for (int32_t i = 0; i < 10; ++i) RunLoopHead(game);
        EXPECT_TRUE(ShadowHours(screen).empty()) << c.schatten << " " << c.tagNacht;
        EXPECT_EQ(world.Hour, 9) << c.schatten << " " << c.tagNacht;
    }
}

TEST_F(LoopHead, OnlyTheHoursFromFiveToEighteenLoadShadows) {
    struct Case {
        int32_t start;  // 20 seconds before the full hour
        std::vector<int32_t> loaded;
    };
    const Case cases[] = {{14380, {}}, {17980, {5}}, {64780, {18}}, {68380, {}}, {86380, {}}};
    for (const Case& c : cases) {
        world.DayClock = c.start;
        screen.ClearCalls();
        for (int32_t i = 0; i < 10; ++i) RunLoopHead(game);
        EXPECT_EQ(ShadowHours(screen), c.loaded) << c.start;
        EXPECT_EQ(world.Hour, (c.start + 40) % 86400 / 3600) << c.start;
    }
}

TEST_F(LoopHead, DrawsOneNumberAFrameForTheComputerPlayers) {
    world.PlayerCount = 2;
    world.Players[2].AiMask = 14;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        rt::SeedRandom(seed);
        RunLoopHead(game);
        RunLoopHead(game);
        const int32_t after = rt::Random(1000000);
        rt::SeedRandom(seed);
        rt::Random(20);
        rt::Random(20);
        EXPECT_EQ(after, rt::Random(1000000)) << seed;
    }
}

// On a frame whose draw Random(20) gives 1, every computer player ticks: here each orders a construction
// vehicle from its factory, unless its mask forbids producing.
TEST_F(LoopHead, GivesTheComputerPlayersTheirTicksOnOneFrameIn21) {
    game.Tables = testing::ShippedTables();
    world.PlayerCount = 4;
    const int32_t masks[] = {0, 0, 15, 4, 0};  // player 4 is human
    for (int32_t p = 2; p <= 4; ++p) {
        world.Players[static_cast<size_t>(p)].AiMask = masks[p];
        world.Players[static_cast<size_t>(p)].Threat = "000000|0";
        AddTestBuilding(world, 1200, static_cast<float>(5 * p), 5, p);
    }
    const auto queues = [&] {
        std::vector<std::string> q;
        world.Buildings.ForEachConst([&](const BuildingRecord& b) { q.push_back(b.Queue); });
        return q;
    };
    struct Case {
        int32_t draw, computer;
        std::vector<std::string> queued;
    };
    const Case cases[] = {
        {0, 1, {"", "", ""}}, {1, -1, {"", "", ""}}, {1, 1, {"2001   800", "2001   800", ""}}};
    for (const Case& c : cases) {
        for (int32_t p = 2; p <= 4; ++p) world.Players[static_cast<size_t>(p)].Money = 5000;
        game.Settings.F9_Computer = c.computer;
        SeedNextDraw(20, c.draw);
        RunLoopHead(game);
        EXPECT_EQ(queues(), c.queued) << c.draw << " " << c.computer;
        EXPECT_EQ(world.Players[2].Money, c.queued[0].empty() ? 5000 : 4100);
        EXPECT_EQ(world.Players[4].Money, 5000);
        EXPECT_EQ(game.Loop.KiState, 0);
    }
}

}  // namespace
}  // namespace play
