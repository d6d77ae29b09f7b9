// "DATEN" as a peer sends it, applied as the other side applies it: a client's own objects and a host's
// objects of every player but the sender stay exactly as they were, whatever came into the world could be
// saved, and the storms and the speed stay within their limits. The first byte chooses the side.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "game/common/settings.h"
#include "game/net/message_bank.h"
#include "game/play/net/state_message.h"
#include "game/play/save/save_checks.h"
#include "game/play/save/save_game.h"
#include "game/play/world/add_records.h"

namespace {

using fuzz::Check;
using play::World;

constexpr int32_t kClientPlayer = 2;
constexpr int32_t kSender = 3;

// A world of a few objects of players 1 to 4; worlds are large, so the two are made once and refilled.
World& WorldOf(int32_t which, int32_t localPlayer) {
    static std::unique_ptr<World> worlds[2] = {std::make_unique<World>(), std::make_unique<World>()};
    World& world = *worlds[which];
    world.Units.Clear();
    world.Buildings.Clear();
    world.Shots.Clear();
    world.Sandstorms.Clear();
    world.InfoMessages.Clear();
    world.MapWidth = 61;
    world.MapHeight = 61;
    world.LocalPlayer = localPlayer;
    world.PlayerCount = 4;
    for (int32_t p = 1; p <= 4; ++p) {
        world.Units.Last();
        play::AddUnit(world, {.Id = static_cast<float>(100000 + p),
                              .Type = 2101,
                              .Owner = p,
                              .Hp = 10,
                              .MaxHp = 10,
                              .X = 5.5f + p,
                              .Y = 6.5f,
                              .Path = "AB"});
        world.Buildings.Last();
        play::AddBuilding(world,
                          {.Id = 200000 + p, .Type = 1100, .Owner = p, .TileX = 10.0f + p, .TileY = 3});
        play::AddShot(world, 100000 + p, 3001, 0, p, 100, 100, 0, 5, 1, 0, 10);
    }
    return world;
}

template <class T, class Keep>
std::vector<T> Kept(const rt::RecordList<T>& list, Keep&& keep) {
    std::vector<T> v;
    list.ForEachConst([&](const T& t) {
        if (keep(t.Owner)) v.push_back(t);
    });
    return v;
}

template <class Keep>
void CheckUnchanged(const World& before, const World& after, Keep&& keep) {
    Check(Kept(before.Units, keep) == Kept(after.Units, keep), "the units that are not the sender's stay");
    Check(Kept(before.Buildings, keep) == Kept(after.Buildings, keep), "the buildings likewise");
    Check(Kept(before.Shots, keep) == Kept(after.Shots, keep), "the shots likewise");
}

void CheckSaveable(const World& w) {
    w.Units.ForEachConst(
        [](const play::UnitRecord& u) { Check(play::KeepsUnit(u), "every unit could be saved"); });
    w.Buildings.ForEachConst([](const play::BuildingRecord& b) {
        Check(play::KeepsBuilding(b), "every building could be saved");
    });
    w.Shots.ForEachConst(
        [](const play::ShotRecord& s) { Check(play::KeepsShot(s), "every shot could be saved"); });
    Check(w.Sandstorms.Count() <= static_cast<size_t>(play::kMaxSandstorms), "at most the storms a map has");
    Check(w.Units.Count() <= static_cast<size_t>(play::kMaxSavedUnits), "units within the save's limit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool toClient = (data[0] & 1) != 0;
    static net::NetMessage bank(net::kMaxMessageBytes);
    std::fill(bank.Bytes().begin(), bank.Bytes().end(), uint8_t{0});
    bank.Fill(std::span(data + 1, size - 1));
    if (size - 1 < net::kFrameBytes) bank.SetLength(size - 1);

    const World& before = WorldOf(0, toClient ? kClientPlayer : 1);
    World& world = WorldOf(1, toClient ? kClientPlayer : 1);
    if (toClient) {
        float speed = 4;
        const play::StateReceived got = play::ApplyHostStateMessage(world, bank, speed);
        Check(speed >= game::kMinGameSpeed && speed <= game::kMaxGameSpeed, "the speed within its range");
        Check(got.Applied || speed == 4, "a message not taken leaves the speed");
        CheckUnchanged(before, world, [](int32_t owner) { return owner == kClientPlayer; });
        if (!got.Applied) CheckUnchanged(before, world, [](int32_t) { return true; });
    } else {
        const play::StateReceived got = play::ApplyClientStateMessage(world, bank, kSender);
        CheckUnchanged(before, world, [](int32_t owner) { return owner != kSender; });
        if (!got.Applied) CheckUnchanged(before, world, [](int32_t) { return true; });
    }
    CheckSaveable(world);
    return 0;
}
