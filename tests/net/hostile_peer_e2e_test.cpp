// Raw TCP peers that speak the message layout against the built game: a client's chat line reaches the
// host's ticker and its own objects the host's world, while a hostile client cannot change the host's
// objects, make it write a file outside "SAVE", crash it or stall the game for the other clients; a
// seventh connection is closed; a killed peer leaves the others playing; and a hostile host cannot move a
// client out of its lobby.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/play/net/state_records.h"
#include "game/play/net/tests/state_worlds.h"
#include "runtime/core/numbers.h"
#include "tests/net/net_games.h"

namespace net_e2e {
namespace {

constexpr int32_t kHostLobby = 1131;
constexpr int32_t kClientLobby = 6221;
constexpr int32_t kClientWaitsForStart = 62211;

play::UnitRecord RawUnit(int32_t id, int32_t owner) {
    return play::testing::StateUnit(owner, static_cast<float>(id));
}

// A unit record as a client's "DATEN" carries it, led by lead.
void PutUnit(net::MessageWriter& w, int32_t lead, const play::UnitRecord& u) {
    play::StateFieldWriter a(w);
    a.I32(lead);
    play::save_layout::UnitFields(a, u);
    a.I32(u.TrackLaid);
}

struct RawUnitLine {
    int32_t Lead;
    play::UnitRecord Unit;
};

// A client's "DATEN" with the units given, no buildings and no shots; the sender it claims.
void RawState(net::MessageWriter& w, int32_t claimedSender, const std::vector<RawUnitLine>& units,
              std::string_view chat = {}) {
    w.PutString("DATEN");
    if (chat.empty()) {
        w.PutString("NOCHAT");
    } else {
        w.PutString("CHAT");
        w.PutString(chat);
    }
    w.PutLong(claimedSender);
    w.PutLong(40);
    w.PutLong(0);
    w.PutLong(static_cast<int32_t>(units.size()));
    for (const RawUnitLine& line : units) PutUnit(w, line.Lead, line.Unit);
    w.PutLong(0);
}

std::set<int32_t> UnitIds(const play::World& w, int32_t owner = 0) {
    std::set<int32_t> ids;
    w.Units.ForEachConst([&](const play::UnitRecord& u) {
        if (owner == 0 || u.Owner == owner) ids.insert(rt::Round(u.Id));
    });
    return ids;
}

// A host whose lobby is up; opening its gate "clients" starts the game.
struct HostUp {
    explicit HostUp(int32_t map = kTwoPlayerMap, std::string saveAt = "30,250")
        : port(FreePort()), host("Gastgeber", port, map) {
        host.Start({.Script = HostLobbyOnly(), .Clicks = {{kHostLobby, 11311, "clients"}}, .SaveAt = saveAt});
        EXPECT_TRUE(host.WaitToShow(kHostLobby, {" Gastgeber"})) << host.Report();
    }
    int32_t port;
    Player host;
};

// A raw client in the host's lobby, named and waiting for the start; player is the number the host tells.
std::optional<RawPeer> JoinRaw(HostUp& h, std::string_view name, int32_t& player) {
    std::optional<RawPeer> raw = RawPeer::Connect(h.port);
    if (!raw) return raw;
    std::optional<std::vector<uint8_t>> list = raw->WaitFor("PLAYER");
    if (!list) return std::nullopt;
    net::MessageReader r(*list);
    r.GetString();
    const int32_t count = r.GetLong();
    for (int32_t k = 0; k < count; ++k) r.GetString();
    player = r.GetLong();
    raw->Send([&](net::MessageWriter& w) {
        w.PutString("PLAYER");
        w.PutLong(player);
        w.PutString(name);
    });
    return raw;
}

// The raw client past "START" and the start file, in the host's game.
bool InGame(RawPeer& raw) {
    return raw.WaitFor("START").has_value() &&
           WaitUntil([&] { return raw.Closed() || raw.FileCame(); }, 30s) && raw.FileCame();
}

TEST(RawPeers, AClientsChatLineAndItsOwnObjectsReachTheHostAndNothingElse) {
    HostUp h;
    int32_t player = 0;
    std::optional<RawPeer> raw = JoinRaw(h, "Roh", player);
    ASSERT_TRUE(raw);
    EXPECT_EQ(player, 2);
    EXPECT_TRUE(h.host.WaitToShow(kHostLobby, {" Gastgeber", " Roh"})) << h.host.Report();
    h.host.Open("clients");
    ASSERT_TRUE(InGame(*raw)) << h.host.Report();
    const std::optional<play::ParsedSaveGame> before = h.host.WaitForFrame(30);
    ASSERT_TRUE(before) << h.host.Report();

    play::UnitRecord wrongType = RawUnit(777774, 2);
    wrongType.Type = 99999;
    const std::vector<RawUnitLine> units = {
        {2, RawUnit(777772, 2)},  // its own: taken
        {1, RawUnit(777771, 1)},  // the host's
        {2, RawUnit(777773, 1)},  // led by its number, owned by the host
        {2, wrongType},           // no such unit
        {3, RawUnit(777775, 3)},  // another player's
    };
    raw->Send([&](net::MessageWriter& w) { RawState(w, 2, units, "Spieler 2: hallo"); });
    // Claiming to be the host changes nothing: the connection tells who sends.
    ASSERT_TRUE(WaitUntil(
        [&] {
            raw->Send([&](net::MessageWriter& w) { RawState(w, 1, units); });
            return h.host.Frame(250).has_value() || !h.host.Running();
        },
        60s));
    const std::optional<play::ParsedSaveGame> after = h.host.WaitForFrame(250);
    ASSERT_TRUE(after) << h.host.Report();
    EXPECT_TRUE(h.host.TraceHas("chat\tSpieler 2: hallo")) << h.host.Report();
    const std::set<int32_t> ids = UnitIds(*after->Game);
    EXPECT_TRUE(ids.contains(777772));
    for (int32_t forged : {777771, 777773, 777774, 777775}) EXPECT_FALSE(ids.contains(forged)) << forged;
    EXPECT_EQ(UnitIds(*after->Game, 1), UnitIds(*before->Game, 1)) << "the host's own units";
    EXPECT_EQ(UnitIds(*after->Game, 2), (std::set<int32_t>{777772})) << "the client's: what it sent";
}

TEST(RawPeers, AHostileClientCannotStallCrashOrWriteOutsideSave) {
    HostUp h(kThreePlayerMap, "30,300");
    int annaGate = 0;
    Player anna("Anna", h.port, kThreePlayerMap);
    anna.Start({.Script = JoinHost(annaGate), .Gates = {{annaGate, "server"}}, .SaveAt = "100,300"});
    anna.Open("server");
    ASSERT_TRUE(anna.WaitToShow(kClientLobby, {})) << anna.Report();
    int32_t player = 0;
    std::optional<RawPeer> hostile = JoinRaw(h, "Feind", player);
    ASSERT_TRUE(hostile);
    EXPECT_EQ(player, 3);
    std::optional<RawPeer> staller = JoinRaw(h, "Bremse", player);
    ASSERT_TRUE(staller);
    h.host.Open("clients");
    ASSERT_TRUE(InGame(*hostile) && InGame(*staller)) << h.host.Report();
    const std::string outside = h.host.Image().Folder() + "boese.sav";
    const std::string daten = h.host.Image().Daten("boese.sav");

    // Half a message, then nothing: the connection is closed in a few seconds.
    std::vector<uint8_t> half(net::kFrameBytes / 2, 'D');
    staller->SendBytes(half);

    // Messages cut short, garbage, a pause with saves under names that are paths, then "Weiter".
    hostile->Send([](net::MessageWriter& w) {
        w.PutString("DATEN");
        w.PutString("NOCHAT");
        w.PutLong(3);
        w.PutLong(40);
        w.PutLong(1000);  // buildings promised, none there
    });
    hostile->Send([](net::MessageWriter& w) {
        w.PutString("DATEN");
        w.PutString("NOCHAT");
        w.PutLong(3);
        w.PutLong(40);
        w.PutLong(-5);
    });
    std::vector<uint8_t> garbage(net::kFrameBytes);
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 131 + 7);
    hostile->SendBytes(garbage);
    hostile->Send([](net::MessageWriter& w) { w.PutString("PAUSE"); });
    EXPECT_TRUE(h.host.WaitToShow(5, {})) << h.host.Report();
    for (const char* name : {"../boese", "../../boese", "/tmp/zorvak-boese", "SAVE\\..\\boese", "gut"})
        hostile->Send([&](net::MessageWriter& w) {
            w.PutString("SAVE");
            w.PutString(name);
        });
    EXPECT_TRUE(WaitUntil([&] { return h.host.Image().Exists("SAVE/gut.sav"); }, 30s)) << h.host.Report();
    hostile->Send([](net::MessageWriter& w) { w.PutString("WEITER"); });
    EXPECT_FALSE(hostile->Closed()) << "a peer that sends whole messages of nonsense stays";
    // A long message far beyond what a host takes: its frames would be read and dropped, but they never
    // come, and the connection is closed as one that stalls in the middle of a message.
    hostile->Send([](net::MessageWriter& w) {
        w.PutString("TEILE");
        w.PutLong(-1);
    });

    EXPECT_TRUE(WaitUntil([&] { return staller->Closed(); }, 30s)) << "the stalled connection";
    const std::optional<play::ParsedSaveGame> early = anna.WaitForFrame(100);
    const std::optional<play::ParsedSaveGame> late = anna.WaitForFrame(300, 90s);
    ASSERT_TRUE(early && late) << anna.Report() << h.host.Report();
    EXPECT_GT(late->Game->DayClock, early->Game->DayClock) << "the host's clock goes on reaching Anna";
    EXPECT_TRUE(h.host.WaitForFrame(300)) << h.host.Report();
    EXPECT_TRUE(h.host.Running()) << h.host.Report();
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(std::filesystem::exists(daten));
    EXPECT_FALSE(std::filesystem::exists("/tmp/zorvak-boese.sav"));
}

TEST(RawPeers, ASeventhConnectionIsClosedAtOnce) {
    HostUp h;
    std::vector<RawPeer> clients;
    for (int k = 0; k < 5; ++k) {
        std::optional<RawPeer> raw = RawPeer::Connect(h.port);
        ASSERT_TRUE(raw);
        clients.push_back(std::move(*raw));
    }
    EXPECT_TRUE(h.host.WaitToShow(kHostLobby, {" Gastgeber", " Unbekannt"})) << h.host.Report();
    std::optional<RawPeer> seventh = RawPeer::Connect(h.port);
    ASSERT_TRUE(seventh);
    EXPECT_TRUE(WaitUntil([&] { return seventh->Closed(); }, 10s));
    for (RawPeer& c : clients) EXPECT_FALSE(c.Closed());
}

TEST(RawPeers, AKilledClientOrHostLeavesTheOthersPlaying) {
    HostUp h(kThreePlayerMap, "100,300");
    Player anna("Anna", h.port, kThreePlayerMap);
    Player bert("Bert", h.port, kThreePlayerMap);
    int annaGate = 0, bertGate = 0;
    anna.Start({.Script = JoinHost(annaGate), .Gates = {{annaGate, "server"}}, .SaveAt = "100"});
    anna.Open("server");
    ASSERT_TRUE(anna.WaitToShow(kClientLobby, {})) << anna.Report();
    bert.Start({.Script = JoinHost(bertGate), .Gates = {{bertGate, "server"}}, .SaveAt = "100,300,500"});
    bert.Open("server");
    ASSERT_TRUE(bert.WaitToShow(kClientLobby, {})) << bert.Report();
    h.host.Open("clients");
    ASSERT_TRUE(anna.WaitForFrame(100) && bert.WaitForFrame(100)) << anna.Report() << bert.Report();

    anna.Program().Kill();
    const std::optional<play::ParsedSaveGame> host300 = h.host.WaitForFrame(300);
    const std::optional<play::ParsedSaveGame> bert300 = bert.WaitForFrame(300);
    ASSERT_TRUE(host300 && bert300) << h.host.Report() << bert.Report();
    EXPECT_GT(bert300->Game->DayClock, bert.Frame(100)->Game->DayClock + 100) << "the host's clock";
    EXPECT_TRUE(h.host.Running());

    h.host.Program().Kill();
    EXPECT_TRUE(bert.WaitForFrame(500)) << bert.Report();
    EXPECT_TRUE(bert.Running());
}

// A raw host: a list of too many players, "START" for no client player and "START_LADEN" of a path leave the
// client in its lobby; a start file longer than any save is refused with the connection.
TEST(RawPeers, AHostileHostCannotMoveAClientOutOfItsLobby) {
    std::optional<rt::net::Socket> listener = rt::net::Listen(FreePort(), 4);
    ASSERT_TRUE(listener);
    const int32_t port = rt::net::LocalPort(*listener);
    Player anna("Anna", port);
    int gate = 0;
    anna.Start({.Script = JoinHost(gate), .Gates = {{gate, "server"}}});
    anna.Open("server");
    std::optional<rt::net::Socket> accepted;
    ASSERT_TRUE(WaitUntil([&] { return (accepted = rt::net::Accept(*listener)).has_value(); }, 60s));
    RawPeer host(std::move(*accepted));
    ASSERT_TRUE(anna.WaitToShow(kClientLobby, {})) << anna.Report();
    anna.Image().Write("boese.sav", "kein Spielstand");
    const auto trailer = [](net::MessageWriter& w, int32_t player) {
        w.PutLong(player);
        w.PutLong(0);
        w.PutLong(0);
    };
    host.Send([&](net::MessageWriter& w) {
        w.PutString("PLAYER");
        w.PutLong(99);
        trailer(w, 2);
    });
    for (int32_t player : {1, 7, -3})
        host.Send([&](net::MessageWriter& w) {
            w.PutString("START");
            trailer(w, player);
        });
    host.Send([&](net::MessageWriter& w) {
        w.PutString("START_LADEN");
        w.PutString("../boese");
        trailer(w, 2);
    });
    host.Send([&](net::MessageWriter& w) {
        w.PutString("PLAYER");
        w.PutLong(2);
        w.PutString("Wirt");
        w.PutString("Anna");
        trailer(w, 2);
    });
    EXPECT_TRUE(anna.WaitToShow(kClientLobby, {" Wirt", " Anna"})) << anna.Report();
    EXPECT_FALSE(anna.Shows(kClientWaitsForStart, {}));

    std::vector<uint8_t> transfer = {'X', 'Q', 'V', 'T', 'S', 'F', 'L', 'E', 0xFF, 0xFF, 0xFF, 0x7F};
    host.SendBytes(transfer);
    EXPECT_TRUE(WaitUntil([&] { return host.Closed(); }, 10s)) << "the client closed the connection";
    EXPECT_TRUE(anna.Running()) << anna.Report();
    EXPECT_EQ(anna.TraceCount("played\t"), 0) << "no game started";
}

}  // namespace
}  // namespace net_e2e
