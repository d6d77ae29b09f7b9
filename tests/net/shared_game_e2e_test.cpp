// Two and three instances of the built game play one game over TCP on the loopback: the lobbies list each
// other's names, "Starten" brings everyone into the same map, the worlds hold the same objects, and the
// host's clock and speed reach the clients.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/play/world/add_records.h"
#include "game/testing/save_test_worlds.h"
#include "runtime/core/numbers.h"
#include "tests/net/net_games.h"

namespace net_e2e {
namespace {

constexpr int32_t kHostLobby = 1131;
constexpr int32_t kClientLobby = 6221;

// The objects of a world as each side should hold them, each once: numbers, owners and types. Their places
// are not compared: the two saves are of different moments, and units work on their own.
using ObjectKey = std::tuple<char, int32_t, int32_t, int32_t>;
std::multiset<ObjectKey> Objects(const play::World& w) {
    std::multiset<ObjectKey> objects;
    w.Units.ForEachConst([&](const play::UnitRecord& u) {
        objects.insert({'U', rt::Round(u.Id), u.Owner, rt::Round(u.Type)});
    });
    w.Buildings.ForEachConst([&](const play::BuildingRecord& b) {
        objects.insert({'B', b.Id, b.Owner, b.Type});
    });
    return objects;
}

// A save of three players, each with one unit, and the extra units given; localPlayer's.
std::string SaveWith(int32_t localPlayer, const std::vector<std::pair<int32_t, int32_t>>& extraUnits) {
    auto world = play::testing::SmallWorld();
    world->LocalPlayer = localPlayer;
    world->PlayerCount = 3;
    std::vector<std::pair<int32_t, int32_t>> units = {{100011, 1}, {100022, 2}, {100033, 3}};
    units.insert(units.end(), extraUnits.begin(), extraUnits.end());
    for (const auto& [id, owner] : units) {
        world->Units.Last();
        play::AddUnit(*world, {.Id = static_cast<float>(id),
                               .Type = 2101,
                               .Owner = owner,
                               .Hp = 50,
                               .MaxHp = 50,
                               .X = 5.5f + static_cast<float>(id % 7),
                               .Y = 5.5f + static_cast<float>(owner),
                               .TargetId = -1,
                               .DestX = 5.5f + static_cast<float>(id % 7),
                               .DestY = 5.5f + static_cast<float>(owner),
                               .Group = -1});
    }
    return play::EncodeSaveGame(*world, {}).value();
}

std::set<int32_t> UnitIds(const play::World& w) {
    std::set<int32_t> ids;
    w.Units.ForEachConst([&](const play::UnitRecord& u) { ids.insert(rt::Round(u.Id)); });
    return ids;
}

TEST(SharedGame, AHostAndAClientPlayOneMapWithTheHostsClockAndSpeed) {
    const int32_t port = FreePort();
    // The client would play at 16 on its own; the host plays at 1.
    Player host("Gastgeber", port, kTwoPlayerMap, 1);
    Player client("Anna", port, kTwoPlayerMap, 16);
    int hostGate = 0, clientGate = 0;
    host.Start({.Script = HostNewMap(hostGate), .Gates = {{hostGate, "clients"}}, .SaveAt = "100,200"});
    client.Start({.Script = JoinHost(clientGate), .Gates = {{clientGate, "server"}}, .SaveAt = "100,200"});

    ASSERT_TRUE(host.WaitToShow(kHostLobby, {" Gastgeber"})) << host.Report();
    client.Open("server");
    ASSERT_TRUE(client.WaitToShow(kClientLobby, {})) << client.Report() << host.Report();
    host.Open("clients");
    EXPECT_TRUE(client.WaitToShow(kClientLobby, {" Gastgeber", " Anna"})) << client.Report() << host.Report();
    EXPECT_TRUE(host.WaitToShow(kHostLobby, {" Gastgeber", " Anna"})) << host.Report();

    const std::optional<play::ParsedSaveGame> host200 = host.WaitForFrame(200);
    const std::optional<play::ParsedSaveGame> client100 = client.WaitForFrame(100);
    const std::optional<play::ParsedSaveGame> client200 = client.WaitForFrame(200);
    ASSERT_TRUE(host200 && client100 && client200) << host.Output() << client.Report() << host.Report();
    EXPECT_TRUE(host.Running() && client.Running());

    const play::World& h = *host200->Game;
    const play::World& c = *client200->Game;
    EXPECT_EQ(h.LocalPlayer, 1);
    EXPECT_EQ(c.LocalPlayer, 2);
    EXPECT_EQ(h.MapIndex, kTwoPlayerMap);
    EXPECT_EQ(c.MapIndex, kTwoPlayerMap) << "the same map";
    EXPECT_FALSE(Objects(h).empty());
    EXPECT_EQ(Objects(c), Objects(h));
    // At its own speed the client's clock would go 1600 in 100 frames; the host's goes 1 a frame, in as many
    // frames as the host plays meanwhile.
    const int32_t clock = c.DayClock - client100->Game->DayClock;
    EXPECT_GT(clock, 0);
    EXPECT_LT(clock, 1000);
    // A sample every 24 frames at 16, every 384 at 1: once the host's speed has come, at most one more.
    EXPECT_LE(c.StatsSampleIndex - client100->Game->StatsSampleIndex, 1);
}

// The lobbies of three, then the pauses: a client's Escape pauses it and the host, the client's save saves
// on the host too, its "Weiter" resumes the host; the host's Escape pauses everyone and its "Weiter" resumes
// everyone. The third player plays on through the client's pause and has no save.
TEST(SharedGame, ThreePlayersPauseSaveAndResumeTogether) {
    const int32_t port = FreePort();
    Player host("Gastgeber", port, kThreePlayerMap);
    Player anna("Anna", port, kThreePlayerMap);
    Player bert("Bert", port, kThreePlayerMap);
    int hostGate = 0, annaGate = 0, bertGate = 0;
    host.Start({.Script = HostNewMap(hostGate),
                .Gates = {{hostGate, "clients"}},
                .Clicks = {{5, 51, "weiter"}},
                .GameEvents = EscapeAt(250),
                .SaveAt = "300"});
    // Escape, "Speichern", the small "Speichern", "OK", "Zurück", "Weiter".
    anna.Start({.Script = JoinHost(annaGate),
                .Gates = {{annaGate, "server"}},
                .Clicks = {{5, 52}, {52, 529}, {5291, 52}, {52, 5}, {5, 51}},
                .GameEvents = EscapeAt(60),
                .SaveAt = "350"});
    ASSERT_TRUE(host.WaitToShow(kHostLobby, {" Gastgeber"})) << host.Report();
    anna.Open("server");
    ASSERT_TRUE(anna.WaitToShow(kClientLobby, {})) << anna.Report();
    bert.Start({.Script = JoinHost(bertGate), .Gates = {{bertGate, "server"}}, .SaveAt = "400"});
    bert.Open("server");
    ASSERT_TRUE(bert.WaitToShow(kClientLobby, {})) << bert.Report();
    host.Open("clients");
    EXPECT_TRUE(host.WaitToShow(kHostLobby, {" Gastgeber", " Anna", " Bert"})) << host.Report();
    for (Player* p : {&anna, &bert})
        EXPECT_TRUE(p->WaitToShow(kClientLobby, {" Gastgeber", " Anna", " Bert"})) << p->Report();

    // Anna's pause reaches the host, Bert plays on.
    ASSERT_TRUE(anna.WaitToShow(5, {})) << anna.Report();
    EXPECT_TRUE(host.WaitToShow(5, {})) << host.Report();
    ASSERT_TRUE(WaitUntil([&] { return anna.Image().Exists("SAVE/autosave.sav") || !anna.Running(); }, 60s));
    EXPECT_TRUE(WaitUntil([&] { return host.Image().Exists("SAVE/autosave.sav"); }, 30s)) << host.Report();

    // The host's Escape, after Anna's "Weiter" let it play on to frame 250, pauses both clients: the host's
    // game has come back to the pause screen twice.
    ASSERT_TRUE(WaitUntil([&] { return host.TraceCount("played\t") >= 2; }, 90s)) << host.Report();
    EXPECT_TRUE(bert.WaitToShow(5, {})) << bert.Report();
    host.Open("weiter");
    EXPECT_TRUE(host.WaitForFrame(300)) << host.Report();
    EXPECT_TRUE(anna.WaitForFrame(350)) << anna.Report();
    EXPECT_TRUE(bert.WaitForFrame(400)) << bert.Report();
    EXPECT_FALSE(bert.Image().Exists("SAVE/autosave.sav")) << "the save is not passed on";
    // Bert paused once, with the host: its game came back once.
    EXPECT_EQ(bert.TraceCount("played\t"), 1) << bert.Report();
}

// "Spiel laden" as the host: every peer goes on with its own save of that name, so each side's own units
// are what its save holds, and the others' come from their owners through the host.
TEST(SharedGame, AHostsSavedGameBringsEveryClientIntoItWithItsOwnSave) {
    const int32_t port = FreePort();
    Player host("Gastgeber", port, kThreePlayerMap);
    Player anna("Anna", port, kThreePlayerMap);
    Player bert("Bert", port, kThreePlayerMap);
    host.Image().Write("SAVE/stand.sav", SaveWith(1, {{555551, 1}}));
    anna.Image().Write("SAVE/stand.sav", SaveWith(2, {{555552, 2}}));
    bert.Image().Write("SAVE/stand.sav", SaveWith(3, {}));
    int hostGate = 0, annaGate = 0, bertGate = 0;
    host.Start({.Script = HostSave(hostGate), .Gates = {{hostGate, "clients"}}, .SaveAt = "100"});
    anna.Start({.Script = JoinHost(annaGate), .Gates = {{annaGate, "server"}}, .SaveAt = "100"});
    bert.Start({.Script = JoinHost(bertGate), .Gates = {{bertGate, "server"}}, .SaveAt = "100"});
    ASSERT_TRUE(host.WaitToShow(kHostLobby, {" Gastgeber"})) << host.Report();
    anna.Open("server");
    ASSERT_TRUE(anna.WaitToShow(kClientLobby, {})) << anna.Report();
    bert.Open("server");
    ASSERT_TRUE(bert.WaitToShow(kClientLobby, {})) << bert.Report();
    host.Open("clients");

    const std::set<int32_t> all = {100011, 100022, 100033, 555551, 555552};
    for (Player* p : {&host, &anna, &bert}) {
        const std::optional<play::ParsedSaveGame> save = p->WaitForFrame(100);
        ASSERT_TRUE(save) << p->Report();
        EXPECT_EQ(save->Game->MapWidth, 41) << "the saved game, not the map";
        EXPECT_EQ(UnitIds(*save->Game), all) << p->Report();
    }
    EXPECT_EQ(host.WaitForFrame(100)->Game->LocalPlayer, 1);
    EXPECT_EQ(anna.WaitForFrame(100)->Game->LocalPlayer, 2);
    EXPECT_EQ(bert.WaitForFrame(100)->Game->LocalPlayer, 3);
}

}  // namespace
}  // namespace net_e2e
