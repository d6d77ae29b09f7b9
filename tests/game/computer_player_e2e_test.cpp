// The computer players of every shipped skirmish map, the local player idle, at game speed 16: at every
// difficulty for the first game hours, saved at every frame of the first ones and then at intervals, the
// games show the computer players' bases growing by the site rules, the money they pay and their harvesters;
// at the cheapest difficulty for days of game time, their army, research and attack on the local player.
// Each run writes its timeline (game frame and hour of each first) to the test's output.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "game/common/definition_tables.h"
#include "game/play/load/floor_plates.h"
#include "game/play/rules/ai/computer_price.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/production_queue.h"
#include "game/play/world/research_fields.h"
#include "game/testing/map_test_game.h"
#include "runtime/core/numbers.h"
#include "tests/game/game_runs.h"

namespace game_e2e {
namespace {

constexpr int32_t kSpeed = 16;
constexpr int32_t kFramesAnHour = 3600 / kSpeed;
constexpr auto kRunLimit = std::chrono::seconds(600);
constexpr int32_t kMadeInPlay = static_cast<int32_t>(mapfile::MapObjectId(0));  // map objects lie above
constexpr int32_t kSiteReach = 8;
constexpr int32_t kAttackReach = 12;  // cells around the local player's start
constexpr float kFirstFighter = 2003;
constexpr int32_t kCheapest = 3;

// Which game frames a run saves: each of the first ones, then one in an interval, up to the last.
struct SaveSchedule {
    int32_t EveryFrameUntil, Interval, Last;
};
// The first 9 game hours.
constexpr SaveSchedule kFirstHours{300, 100, 9 * kFramesAnHour};
// 46 game hours: the attacks of the cheapest difficulty come after 32 to 41.
constexpr SaveSchedule kDays{0, 250, 46 * kFramesAnHour};

bool MadeInPlay(float id) {
    return rt::Round(id) < kMadeInPlay;
}

// The game frame of the first save that shows it, -1 for never.
struct Timeline {
    int32_t FirstBuilding = -1, FirstHarvester = -1, FirstArmy = -1, FirstResearch = -1, FirstAttack = -1;
};

void Mark(int32_t& first, int32_t frame) {
    if (first < 0) first = frame;
}

std::string FrameAndHour(int32_t frame) {
    if (frame < 0) return "never";
    return std::to_string(frame) + " (hour " + std::to_string(frame / kFramesAnHour) + ")";
}

int32_t ResearchDone(const play::PlayerRecord& p) {
    int32_t done = 0;
    for (const int32_t item : play::kResearchItems) done += play::ResearchValue(p, item);
    return done;
}

// A building's cells.
struct Footprint {
    int32_t X0, Y0, X1, Y1;  // inclusive
};
Footprint FootprintOf(const play::BuildingRecord& b) {
    const int32_t x = rt::Round(b.TileX), y = rt::Round(b.TileY);
    return {x, y, x + b.Width / 64 - 1, y + b.Height / 64 - 1};
}
bool Overlap(const Footprint& a, const Footprint& b) {
    return a.X0 <= b.X1 && b.X0 <= a.X1 && a.Y0 <= b.Y1 && b.Y0 <= a.Y1;
}

class ComputerGame {
  public:
    ComputerGame(std::string map, int32_t difficulty, SaveSchedule schedule)
        : map_(std::move(map)), difficulty_(difficulty), schedule_(schedule) {}

    void Play() {
        WriteConfiguration(game_, {"[ Spiel ]", "KF = " + std::to_string(kSpeed),
                                   "Schwierigkeitsgrad = " + std::to_string(difficulty_)});
        std::string saves;
        for (int32_t f : Frames()) saves += (saves.empty() ? "" : ",") + std::to_string(f);
        // The game ends a while after the last save: it is entered some flips after the start.
        const GameRun run =
            game_
                .Start({"ZORVAK_AUTOSTART=" + map_, "ZORVAK_SEED=1", "ZORVAK_SAVE_AT=" + saves,
                        "ZORVAK_EXIT_AFTER=" + std::to_string(schedule_.Last + 600)})
                .Wait(kRunLimit);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    std::vector<int32_t> Frames() const {
        std::vector<int32_t> frames;
        for (int32_t f = 1; f <= schedule_.EveryFrameUntil; ++f) frames.push_back(f);
        for (int32_t f = schedule_.EveryFrameUntil + schedule_.Interval; f <= schedule_.Last;
             f += schedule_.Interval)
            frames.push_back(f);
        return frames;
    }

    // The saves in frame order, one at a time with the one before; a game that ended has no more.
    template <class Visit>
    void Walk(Visit visit) {
        std::unique_ptr<play::World> before;
        int32_t frameBefore = 0;
        for (int32_t f : Frames()) {
            std::optional<play::ParsedSaveGame> save = FrameSave(game_, f);
            if (!save) break;
            last_ = f;
            visit(f, before.get(), frameBefore, *save->Game);
            before = std::move(save->Game);
            frameBefore = f;
        }
    }

    const std::string& Map() const { return map_; }
    int32_t Difficulty() const { return difficulty_; }
    int32_t LastFrame() const { return last_; }

  private:
    InstalledGame game_;
    std::string map_;
    int32_t difficulty_;
    SaveSchedule schedule_;
    int32_t last_ = 0;
};

// Each building made in play, where it first shows: on plain earth, off the edges, one free row above and
// below the buildings that stood before it, off the finished towers; in the frames saved one by one, within
// 8 cells of the cell of its owner's last construction vehicle at the tick.
void ExpectSitesKeptTheRules(const play::World* before, play::World& now, bool nextFrame, int32_t frame) {
    std::set<int32_t> known;
    if (before) before->Buildings.ForEachConst([&](const play::BuildingRecord& b) { known.insert(b.Id); });
    std::vector<const play::BuildingRecord*> fresh;
    now.Buildings.ForEachConst([&](const play::BuildingRecord& b) {
        if (b.Owner >= 2 && MadeInPlay(static_cast<float>(b.Id)) && !known.count(b.Id)) fresh.push_back(&b);
    });
    if (fresh.empty()) return;
    play::BuildFloorPlates(now);
    std::map<std::pair<int32_t, int32_t>, int32_t> plates;
    now.FloorPlates.ForEachConst([&](const play::FloorPlateRecord& p) {
        auto [it, added] = plates.emplace(std::pair{p.TileX, p.TileY}, p.Sprite);
        if (!added && (p.Sprite < 4121 || p.Sprite > 4124)) it->second = p.Sprite;
    });
    for (const play::BuildingRecord* b : fresh) {
        SCOPED_TRACE("frame " + std::to_string(frame) + ", building " + std::to_string(b->Id) +
                     " of player " + std::to_string(b->Owner));
        const Footprint site = FootprintOf(*b);
        EXPECT_GE(site.X0, 2);
        EXPECT_GE(site.Y0, 2);
        EXPECT_LE(site.X1, now.MapWidth - 3);
        EXPECT_LE(site.Y1, now.MapHeight - 3);
        for (int32_t x = site.X0; x <= site.X1; ++x)
            for (int32_t y = site.Y0; y <= site.Y1; ++y) {
                const int32_t sprite = plates.count({x, y}) ? plates[{x, y}] : 0;
                EXPECT_TRUE(sprite >= 4121 && sprite <= 4124) << x << "," << y << ": " << sprite;
            }
        const Footprint rows{site.X0, site.Y0 - 1, site.X1, site.Y1 + 1};
        now.Buildings.ForEachConst([&](const play::BuildingRecord& o) {
            if (&o == b || (MadeInPlay(static_cast<float>(o.Id)) && o.Id > b->Id)) return;
            EXPECT_FALSE(Overlap(rows, FootprintOf(o))) << "too close to " << o.Id;
        });
        now.Units.ForEachConst([&](const play::UnitRecord& u) {
            if (!play::IsTowerType(u.Type)) return;
            const int32_t x = rt::Floor(u.X), y = rt::Floor(u.Y);
            EXPECT_FALSE(Overlap(site, {x, y, x, y})) << "on the tower " << u.Id;
        });
        if (!nextFrame || !before) continue;
        std::optional<std::pair<int32_t, int32_t>> base;
        before->Units.ForEachConst([&](const play::UnitRecord& u) {
            if (u.Owner == b->Owner && u.Type == 2001) base = std::pair{rt::Floor(u.X), rt::Floor(u.Y)};
        });
        ASSERT_TRUE(base);
        EXPECT_LE(std::abs(site.X0 - base->first), kSiteReach);
        EXPECT_LE(std::abs(site.Y0 - base->second), kSiteReach);
    }
}

// What a computer player ordered in a frame saved right after the one before: its new buildings, and the
// items that came into an idle laboratory's or factory's queue or production.
int64_t PaidFor(const play::World& before, const play::World& now, int32_t player, const game::Tables& tables,
                int32_t difficulty) {
    std::map<int32_t, const play::BuildingRecord*> was;
    before.Buildings.ForEachConst([&](const play::BuildingRecord& b) { was[b.Id] = &b; });
    int64_t paid = 0;
    now.Buildings.ForEachConst([&](const play::BuildingRecord& b) {
        if (b.Owner != player) return;
        const auto it = was.find(b.Id);
        if (it == was.end()) {
            const game::BuildingRow* row = game::FindInfoRow(tables.Buildings, b.Type);
            if (row) paid += play::ComputerPrice(row->Price, difficulty);
            return;
        }
        const play::BuildingRecord& old = *it->second;
        if (!old.Queue.empty()) return;
        std::string queue = b.Queue;
        std::vector<int32_t> items;
        if (b.CurrentItem != old.CurrentItem && b.CurrentItem > 0) items.push_back(b.CurrentItem);
        while (std::optional<play::QueueEntry> entry = play::TakeQueueEntry(queue))
            items.push_back(entry->Item);
        for (int32_t item : items) paid += play::ComputerPrice(game::PriceOf(tables, item), difficulty);
    });
    return paid;
}

// A game's timelines by computer player, and how many frames showed money paid without a harvest.
struct Watched {
    std::map<int32_t, Timeline> Timelines;
    int32_t PaidFrames = 0;
};

// Plays the game and walks its saves: the sites and payments by the rules, and each computer player's firsts.
Watched Watch(ComputerGame& played) {
    played.Play();
    const game::Tables tables = play::testing::ShippedTables();
    Watched watched;
    played.Walk([&](int32_t frame, const play::World* before, int32_t frameBefore, play::World& now) {
        const play::PlayerRecord& local = now.Players[static_cast<size_t>(now.LocalPlayer)];
        ExpectSitesKeptTheRules(before, now, frame == frameBefore + 1, frame);
        for (int32_t p = 1; p <= now.PlayerCount; ++p) {
            const play::PlayerRecord& player = now.Players[static_cast<size_t>(p)];
            if (player.AiMask <= 0) continue;
            Timeline& t = watched.Timelines[p];
            now.Buildings.ForEachConst([&](const play::BuildingRecord& b) {
                if (b.Owner == p && MadeInPlay(static_cast<float>(b.Id))) Mark(t.FirstBuilding, frame);
            });
            now.Units.ForEachConst([&](const play::UnitRecord& u) {
                if (u.Owner != p || !MadeInPlay(u.Id)) return;
                if (u.Type == 2002) Mark(t.FirstHarvester, frame);
                if (u.Type >= kFirstFighter) Mark(t.FirstArmy, frame);
                const float dx = u.X - static_cast<float>(local.StartX),
                            dy = u.Y - static_cast<float>(local.StartY);
                if (u.Type >= kFirstFighter && dx * dx + dy * dy < kAttackReach * kAttackReach)
                    Mark(t.FirstAttack, frame);
            });
            if (ResearchDone(player) > 0) Mark(t.FirstResearch, frame);
            // Money that went without a harvest went to the orders of that frame, at the computer's price.
            if (frame != frameBefore + 1 || !before) continue;
            const play::PlayerRecord& was = before->Players[static_cast<size_t>(p)];
            if (was.Harvested != player.Harvested || was.Money == player.Money) continue;
            EXPECT_EQ(int64_t{was.Money} - player.Money,
                      PaidFor(*before, now, p, tables, played.Difficulty()))
                << "frame " << frame << ", player " << p;
            ++watched.PaidFrames;
        }
        // The local player's losses count as an attack of every computer player that has an army.
        if (local.UnitsLost + local.BuildingsLost > 0)
            for (auto& [p, t] : watched.Timelines)
                if (t.FirstArmy >= 0) Mark(t.FirstAttack, frame);
    });
    std::ostringstream line;
    line << "timeline " << played.Map() << " difficulty " << played.Difficulty() << " (saves to frame "
         << played.LastFrame() << "):";
    for (const auto& [p, t] : watched.Timelines)
        line << " player " << p << ": building " << FrameAndHour(t.FirstBuilding) << ", harvester "
             << FrameAndHour(t.FirstHarvester) << ", army " << FrameAndHour(t.FirstArmy) << ", research "
             << FrameAndHour(t.FirstResearch) << ", attack " << FrameAndHour(t.FirstAttack) << ";";
    std::cout << line.str() << "\n";
    ::testing::Test::RecordProperty("timeline", line.str());
    return watched;
}

using Run = std::tuple<const char*, int32_t>;
class ComputerPlayers : public ::testing::TestWithParam<Run> {};

// Every computer player builds and gets a harvester in the first hours, and pays the computer's price.
TEST_P(ComputerPlayers, BuildTheirBasesByTheSiteRulesAndPayTheirPrice) {
    const auto [map, difficulty] = GetParam();
    ComputerGame played(map, difficulty, kFirstHours);
    const Watched watched = Watch(played);
    EXPECT_GE(watched.PaidFrames, 3);
    EXPECT_FALSE(watched.Timelines.empty());
    for (const auto& [p, t] : watched.Timelines) {
        EXPECT_GE(t.FirstBuilding, 0) << p;
        EXPECT_GE(t.FirstHarvester, 0) << p;
    }
}

class ComputerPlayersInTheLongRun : public ::testing::TestWithParam<const char*> {};

// At the cheapest difficulty they raise an army, research and attack the idle local player.
TEST_P(ComputerPlayersInTheLongRun, ProduceResearchAndAttack) {
    ComputerGame played(GetParam(), kCheapest, kDays);
    const Watched watched = Watch(played);
    bool army = false, research = false, attack = false;
    for (const auto& [p, t] : watched.Timelines) {
        EXPECT_GE(t.FirstBuilding, 0) << p;
        EXPECT_GE(t.FirstHarvester, 0) << p;
        army = army || t.FirstArmy >= 0;
        research = research || t.FirstResearch >= 0;
        attack = attack || t.FirstAttack >= 0;
    }
    EXPECT_TRUE(army);
    EXPECT_TRUE(research);
    EXPECT_TRUE(attack);
}

// What player 2 of a short game on the first skirmish map made in play: buildings, units.
struct Made {
    int32_t Buildings = 0, Units = 0, Money = 0;
};
Made MadeByPlayer2(const InstalledGame& game, std::string_view map) {
    const GameRun run = game.Run({"ZORVAK_AUTOSTART=" + std::string(map), "ZORVAK_SEED=1",
                                  "ZORVAK_SAVE_AT=1500", "ZORVAK_EXIT_AFTER=1700"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::optional<play::ParsedSaveGame> save = FrameSave(game, 1500);
    if (!save) {
        ADD_FAILURE() << "no save";
        return {};
    }
    Made made{0, 0, save->Game->Players[2].Money};
    save->Game->Buildings.ForEachConst([&](const play::BuildingRecord& b) {
        made.Buildings += b.Owner == 2 && MadeInPlay(static_cast<float>(b.Id));
    });
    save->Game->Units.ForEachConst(
        [&](const play::UnitRecord& u) { made.Units += u.Owner == 2 && MadeInPlay(u.Id); });
    return made;
}

TEST(ComputerPlayersSwitched, OffTheyDoNothingAndTheirMaskKeepsThemToWhatItAllows) {
    constexpr const char* kShipped = "Sofortkampf/Duenenpass";
    constexpr const char* kBuildOnly = "Sofortkampf/NurBauen";
    InstalledGame game;
    WriteConfiguration(game, {"[ Spiel ]", "KF = 16", "[ Allgemein ]", "F9_Computer = -1"});
    const Made off = MadeByPlayer2(game, kShipped);
    EXPECT_EQ(off.Buildings, 0);
    EXPECT_EQ(off.Units, 0);
    EXPECT_EQ(off.Money, 10000);

    WriteConfiguration(game, {"[ Spiel ]", "KF = 16"});
    const Made on = MadeByPlayer2(game, kShipped);
    EXPECT_GT(on.Buildings, 2);
    EXPECT_GT(on.Units, 0);

    // Mask 8: it builds, but orders no unit.
    mapfile::MapFile map = ReadMapFile(game, kShipped);
    bool player2 = false;
    for (std::string& line : map.Script) {
        if (line.find("[player]") != std::string::npos) player2 = line.find("[player]2") != std::string::npos;
        const size_t ki = line.find("[ki]15");
        if (player2 && ki != std::string::npos) line.replace(ki, 6, "[ki]8 ");
    }
    WriteMapFile(game, kBuildOnly, map);
    const Made buildOnly = MadeByPlayer2(game, kBuildOnly);
    EXPECT_GT(buildOnly.Buildings, 2);
    EXPECT_EQ(buildOnly.Units, 0);
}

constexpr const char* kSkirmishMaps[] = {"Sofortkampf/Duenenpass", "Sofortkampf/Felsenring",
                                         "Sofortkampf/Spicefelder", "Sofortkampf/Wuestensturm"};

std::string MapName(std::string_view map) {
    return std::string(map.substr(map.find('/') + 1));
}

INSTANTIATE_TEST_SUITE_P(ShippedSkirmishMaps, ComputerPlayers,
                         ::testing::Combine(::testing::ValuesIn(kSkirmishMaps), ::testing::Values(1, 2, 3)),
                         [](const ::testing::TestParamInfo<Run>& info) {
                             return MapName(std::get<0>(info.param)) + "Difficulty" +
                                    std::to_string(std::get<1>(info.param));
                         });
INSTANTIATE_TEST_SUITE_P(ShippedSkirmishMaps, ComputerPlayersInTheLongRun, ::testing::ValuesIn(kSkirmishMaps),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return MapName(info.param);
                         });

}  // namespace
}  // namespace game_e2e
