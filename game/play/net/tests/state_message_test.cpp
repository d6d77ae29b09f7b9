// The state message: every field in its place and form, and what each side takes from the other: a client
// everything of the other players, the host only the sending client's objects; records a save could not
// hold, messages of other kinds and messages cut short change nothing.
#include "game/play/net/state_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/net/message_bank.h"
#include "game/play/net/tests/state_worlds.h"
#include "game/play/world/add_records.h"
#include "game/play/world/chat_text.h"

namespace play {
namespace {

using namespace play::testing;
using net::MessageReader;
using net::MessageWriter;
using net::NetMessage;

std::vector<int32_t> Longs(MessageReader& r, int n) {
    std::vector<int32_t> v;
    for (int i = 0; i < n; ++i) v.push_back(r.GetLong());
    return v;
}

template <class T>
std::vector<T> All(const rt::RecordList<T>& list) {
    std::vector<T> v;
    list.ForEachConst([&](const T& t) { v.push_back(t); });
    return v;
}

// A message of one side written into a fresh bank that is as large as a long message may be.
struct Message {
    NetMessage Bank{net::kMaxMessageBytes};
    size_t End = 0;
};

Message FromClient(const World& world, int32_t fps = 25, const std::string* chat = nullptr) {
    Message m;
    MessageWriter w(m.Bank);
    BuildClientStateMessage(world, {world.LocalPlayer, fps, chat}, w);
    m.End = w.End();
    m.Bank.SetLength(std::max(m.End, net::kFrameBytes));
    return m;
}

Message FromHost(const World& world, float speed = 4, int32_t fps = 30, const std::string* chat = nullptr) {
    Message m;
    MessageWriter w(m.Bank);
    BuildHostStateMessage(world, {world.LocalPlayer, fps, chat}, speed, w);
    m.End = w.End();
    m.Bank.SetLength(std::max(m.End, net::kFrameBytes));
    return m;
}

TEST(StateMessage, AClientsMessageHoldsEveryFieldInItsPlace) {
    auto world = StateWorld(2);
    UnitRecord unit = StateUnit(2, 200010);
    unit.X = 10.26f;  // 328.32 pixels go as 328
    unit.Speed = 0.4f;
    Append(world->Units, unit);
    Append(world->Buildings, StateBuilding(2, 200020));
    Append(world->Shots, StateShot(2, 200010));
    const std::string chat = "hallo";
    Message m = FromClient(*world, 25, &chat);

    MessageReader r(m.Bank);
    EXPECT_EQ(r.GetString(), "DATEN");
    EXPECT_EQ(r.GetString(), "CHAT");
    EXPECT_EQ(r.GetString(), "Spieler 2: hallo");
    EXPECT_EQ(Longs(r, 2), (std::vector<int32_t>{2, 25})) << "sender, frame rate";
    EXPECT_EQ(r.GetLong(), 1) << "buildings";
    EXPECT_EQ(Longs(r, 13),
              (std::vector<int32_t>{2, 200020, 1100, 64, 64, 2, 300, 400, 5, 6, 320, 368, 2402}));
    EXPECT_EQ(r.GetString(), "2101      ");
    EXPECT_EQ(Longs(r, 8), (std::vector<int32_t>{7, 8, -3, 12, 13, 2, 0, 1}));
    EXPECT_EQ(r.GetLong(), 1) << "units";
    EXPECT_EQ(Longs(r, 32),
              (std::vector<int32_t>{2,  200010, 2402, 64, 64, 4, 2,  150, 200, 328, 688, 1, 90, 2, 10, 0,
                                    50, -1,     30,   31, 4,  5, 20, 6,   50,  7,   10,  8, 9,  2, 32, 33}));
    EXPECT_EQ(r.GetString(), "AABB");
    EXPECT_EQ(Longs(r, 3), (std::vector<int32_t>{0, 5, 1})) << "LifeState, Group, TrackLaid";
    EXPECT_EQ(r.GetLong(), 1) << "shots";
    EXPECT_EQ(Longs(r, 11), (std::vector<int32_t>{2, 200010, 3004, 2, 640, 650, 45, 12, 10, 0, 30}));
    EXPECT_EQ(r.Position(), m.End) << "nothing more";
    EXPECT_FALSE(r.Short());
}

TEST(StateMessage, TheHostsMessageAddsStormsClockTimeAndSpeedAndNoSender) {
    auto world = StateWorld(1);
    AddSandstorm(*world, 40.4f, 50.6f, 271.5f, 3);
    world->DayClock = 43210;
    world->GameTime = 777;
    Message m = FromHost(*world, 5.5f, 31);
    MessageReader r(m.Bank);
    EXPECT_EQ(r.GetString(), "DATEN");
    EXPECT_EQ(r.GetString(), "NOCHAT");
    EXPECT_EQ(Longs(r, 4), (std::vector<int32_t>{31, 0, 0, 0})) << "frame rate; no buildings, units, shots";
    EXPECT_EQ(Longs(r, 1 + 4 + 3), (std::vector<int32_t>{1, 40, 51, 272, 3, 43210, 777, 6}));
    EXPECT_EQ(r.Position(), m.End);
}

class Exchange : public ::testing::Test {
  protected:
    // Host 1 with its own and a computer player's objects; clients 2 and 3.
    Exchange() : host(StateWorld(1)), client(StateWorld(2)) {
        AddObjects(*host, 1, 2, 3, 1);
        AddObjects(*host, 4, 1, 2, 1);
        AddObjects(*client, 2, 1, 2, 1);
        AddObjects(*client, 1, 1, 1, 0);  // an older copy of the host's
    }
    std::unique_ptr<World> host, client;
};

TEST_F(Exchange, AClientKeepsItsOwnObjectsAndTakesEverythingElseFromTheHost) {
    const std::vector<UnitRecord> ownBefore = [&] {
        std::vector<UnitRecord> v;
        client->Units.ForEachConst([&](const UnitRecord& u) {
            if (u.Owner == 2) v.push_back(u);
        });
        return v;
    }();
    // The host's copy of the client's units is older: it must not move them back.
    AddObjects(*host, 2, 0, 2, 0);
    for (host->Units.Rewind(); host->Units.Next();)
        if (host->Units.Current().Owner == 2) host->Units.Current().X += 5;
    AddSandstorm(*host, 10, 20, 30, 0);
    host->DayClock = 5000;
    host->GameTime = 6000;
    AddSandstorm(*client, 1, 2, 3, 4);
    AddSandstorm(*client, 1, 2, 3, 4);

    Message m = FromHost(*host, 7);
    float speed = 1;
    const StateReceived got = ApplyHostStateMessage(*client, m.Bank, speed);
    EXPECT_TRUE(got.Applied);
    EXPECT_EQ(got.FrameRate, 30);
    EXPECT_EQ(net::MessageKind(m.Bank), "LEER");

    std::vector<UnitRecord> units = All(client->Units);
    ASSERT_EQ(units.size(), 2u + 3 + 2);
    EXPECT_EQ(std::vector<UnitRecord>(units.begin(), units.begin() + 2), ownBefore) << "not even moved";
    for (size_t k = 2; k < units.size(); ++k) {
        EXPECT_NE(units[k].Owner, 2);
        EXPECT_EQ(units[k].Selection, 0) << "fields the message does not carry are 0";
        EXPECT_EQ(units[k].PlayerOrder, 0);
        EXPECT_EQ(units[k].TrackX, 0);
        EXPECT_EQ(units[k].TrackLaid, 1);
        EXPECT_EQ(units[k].Path, "AABB");
    }
    EXPECT_EQ(units[2].Id, 1000000) << "the host's in its order";
    EXPECT_EQ(units[5].Owner, 4);
    EXPECT_EQ(All(client->Buildings).size(), 1u + 2 + 1);
    EXPECT_EQ(All(client->Buildings).back().Selection, 0);
    EXPECT_EQ(All(client->Shots).size(), 1u + 1 + 1);
    EXPECT_EQ(All(client->Shots).back().Generation, 0);
    EXPECT_EQ(All(client->Sandstorms), (std::vector<SandstormRecord>{{10, 20, 30, 0}}));
    EXPECT_EQ(client->DayClock, 5000);
    EXPECT_EQ(client->GameTime, 6000);
    EXPECT_EQ(speed, 7);
}

TEST_F(Exchange, AClientsSpeedStaysWithinItsRange) {
    for (auto [sent, taken] : {std::pair{99.0f, 16.0f}, {0.0f, 1.0f}, {-5.0f, 1.0f}, {16.0f, 16.0f}}) {
        Message m = FromHost(*host, sent);
        float speed = 4;
        ApplyHostStateMessage(*client, m.Bank, speed);
        EXPECT_EQ(speed, taken) << sent;
    }
}

TEST_F(Exchange, TheHostTakesOnlyTheSendingClientsObjects) {
    // Client 3 claims to be player 2 and carries the host's, player 2's and its own objects.
    auto third = StateWorld(3);
    AddObjects(*third, 3, 1, 2, 1);
    AddObjects(*third, 1, 1, 1, 1);
    AddObjects(*third, 2, 1, 1, 1);
    third->LocalPlayer = 2;
    AddObjects(*host, 2, 1, 1, 1);
    AddObjects(*host, 3, 1, 1, 1);  // the host's older copy
    const std::vector<UnitRecord> hostUnits = [&] {
        std::vector<UnitRecord> v;
        host->Units.ForEachConst([&](const UnitRecord& u) {
            if (u.Owner != 3) v.push_back(u);
        });
        return v;
    }();

    Message m = FromClient(*third, 17);
    const StateReceived got = ApplyClientStateMessage(*host, m.Bank, 3);
    EXPECT_TRUE(got.Applied);
    EXPECT_EQ(got.FrameRate, 17);
    std::vector<UnitRecord> units = All(host->Units);
    ASSERT_EQ(units.size(), hostUnits.size() + 2);
    EXPECT_EQ(std::vector<UnitRecord>(units.begin(), units.begin() + hostUnits.size()), hostUnits);
    EXPECT_EQ(units.back().Owner, 3);
    size_t ofThree = 0;
    for (const BuildingRecord& b : All(host->Buildings)) ofThree += b.Owner == 3;
    EXPECT_EQ(ofThree, 1u);
    EXPECT_EQ(All(host->Shots).size(), 4u) << "the host's 1 and 4's, the older copy of 2's, and 3's new one";
}

// A record whose two owner fields differ is nobody's: a client cannot slip another player's object in
// under its own number, nor the host give a client an object of its own.
TEST_F(Exchange, ARecordWhoseOwnerFieldsDifferIsPassedOver) {
    auto third = StateWorld(3);
    AddObjects(*third, 3, 0, 1, 0);
    Message m = FromClient(*third);
    // The leading owner of the unit record: after kind, chat, sender, fps and the building count.
    const size_t lead = 6 + 7 + 4 + 4 + 4 + 4;
    ASSERT_EQ(net::ReadU32(m.Bank.Bytes().subspan(lead, 4)), 3u);
    net::WriteU32(m.Bank.Bytes().subspan(lead + 4 * 6, 4), 1);  // Owner := 1
    const size_t before = host->Units.Count();
    EXPECT_TRUE(ApplyClientStateMessage(*host, m.Bank, 3).Applied);
    EXPECT_EQ(host->Units.Count(), before);

    // A unit of the host's led by its number but owned by the client in the record: not taken.
    auto tiny = StateWorld(1);
    AddObjects(*tiny, 1, 0, 1, 0);
    for (bool forged : {false, true}) {
        Message back = FromHost(*tiny);
        const size_t hostLead = 6 + 7 + 4 + 4 + 4;
        ASSERT_EQ(net::ReadU32(back.Bank.Bytes().subspan(hostLead, 4)), 1u);
        if (forged) net::WriteU32(back.Bank.Bytes().subspan(hostLead + 4 * 6, 4), 2);
        float speed = 4;
        ASSERT_TRUE(ApplyHostStateMessage(*client, back.Bank, speed).Applied);
        EXPECT_EQ(client->Units.Count(), forged ? 2u : 3u) << forged;
    }
}

TEST_F(Exchange, RecordsASaveCouldNotHoldArePassedOver) {
    auto third = StateWorld(3);
    struct Bad {
        const char* What;
        void (*Spoil)(UnitRecord&);
    } bad[] = {
        {"type beyond the items", [](UnitRecord& u) { u.Type = 5000; }},
        {"off the grid", [](UnitRecord& u) { u.X = 300; }},
        {"negative position", [](UnitRecord& u) { u.Y = -1; }},
        {"odd path", [](UnitRecord& u) { u.Path = "AAB"; }},
        {"path of control bytes", [](UnitRecord& u) { u.Path = "\x01\x01"; }},
        {"huge picture", [](UnitRecord& u) { u.Width = 1 << 30; }},
    };
    for (const Bad& b : bad) {
        UnitRecord u = StateUnit(3, 300010);
        b.Spoil(u);
        Append(third->Units, u);
    }
    Append(third->Units, StateUnit(3, 300020));
    BuildingRecord building = StateBuilding(3, 300030);
    building.TileX = 257;
    Append(third->Buildings, building);
    Append(third->Buildings, StateBuilding(7, 300040));
    ShotRecord shot = StateShot(0, 1);
    Append(third->Shots, shot);

    const size_t buildings = host->Buildings.Count(), shots = host->Shots.Count();
    Message m = FromClient(*third);
    ASSERT_TRUE(ApplyClientStateMessage(*host, m.Bank, 3).Applied);
    std::vector<UnitRecord> units = All(host->Units);
    EXPECT_EQ(units.back().Id, 300020) << "the one good unit";
    EXPECT_EQ(std::count_if(units.begin(), units.end(), [](const UnitRecord& u) { return u.Owner == 3; }), 1);
    EXPECT_EQ(host->Buildings.Count(), buildings);
    EXPECT_EQ(host->Shots.Count(), shots);
}

TEST_F(Exchange, AGroupOutsideOneToNineArrivesAsNone) {
    auto third = StateWorld(3);
    const int32_t groups[] = {0, 1, 9, 10, -5};
    for (size_t i = 0; i < std::size(groups); ++i) {
        UnitRecord u = StateUnit(3, 300010 + 10 * static_cast<int32_t>(i));
        u.Group = groups[i];
        Append(third->Units, u);
    }
    Message m = FromClient(*third);
    ASSERT_TRUE(ApplyClientStateMessage(*host, m.Bank, 3).Applied);
    std::vector<int32_t> arrived;
    host->Units.ForEachConst([&](const UnitRecord& u) {
        if (u.Owner == 3) arrived.push_back(u.Group);
    });
    EXPECT_EQ(arrived, (std::vector<int32_t>{-1, 1, 9, -1, -1}));
}

TEST_F(Exchange, OtherKindsAndMessagesCutShortChangeNothing) {
    const std::vector<UnitRecord> before = All(client->Units);
    for (const char* kind : {"LEER", "WEITER", "PAUSE", "", "DATENX"}) {
        NetMessage bank;
        MessageWriter w(bank);
        w.PutString(kind);
        float speed = 4;
        EXPECT_FALSE(ApplyHostStateMessage(*client, bank, speed).Applied) << kind;
        EXPECT_FALSE(ApplyClientStateMessage(*host, bank, 2).Applied) << kind;
        EXPECT_EQ(net::MessageKind(bank), kind) << "no marker is written";
    }
    Message whole = FromHost(*host);
    for (size_t cut : {whole.End - 1, whole.End - 5, size_t{20}, size_t{6}}) {
        Message m = FromHost(*host);
        m.Bank.SetLength(cut);
        float speed = 4;
        EXPECT_FALSE(ApplyHostStateMessage(*client, m.Bank, speed).Applied) << cut;
        EXPECT_EQ(All(client->Units), before) << cut;
        EXPECT_EQ(speed, 4);
    }
    Message bad = FromClient(*client);
    net::WriteU32(bad.Bank.Bytes().subspan(6 + 7 + 8, 4), static_cast<uint32_t>(-1));  // a negative count
    const size_t hostUnits = host->Units.Count();
    EXPECT_FALSE(ApplyClientStateMessage(*host, bad.Bank, 2).Applied);
    EXPECT_EQ(host->Units.Count(), hostUnits);
    Message fine = FromClient(*client);
    EXPECT_FALSE(ApplyClientStateMessage(*host, fine.Bank, 7).Applied) << "no player 7";
}

TEST_F(Exchange, AChatLineGoesIntoTheTicker) {
    const std::string chat = "wer da?";
    Message m = FromClient(*client, 25, &chat);
    const StateReceived got = ApplyClientStateMessage(*host, m.Bank, 2);
    EXPECT_EQ(got.Chat, "Spieler 2: wer da?");
    ASSERT_EQ(host->InfoMessages.Count(), 1u);
    EXPECT_EQ(All(host->InfoMessages)[0].Text, "Spieler 2: wer da?");
    Message none = FromClient(*client);
    EXPECT_EQ(ApplyClientStateMessage(*host, none.Bank, 2).Chat, "");
    EXPECT_EQ(host->InfoMessages.Count(), 1u);
}

// Another machine may send any bytes: the ticker gets only what the sprite font draws, no more of it than
// the sender's mark and a typed line.
TEST_F(Exchange, ADamagedChatLineArrivesFiltered) {
    const std::string typed(kChatMax, 'a');
    std::string damaged;
    for (char c : typed) damaged += std::string{c, '\x07', '\x1b', '\x90', '\xff'};
    damaged += std::string(40, 'b') + '\n';
    Message m = FromClient(*client, 25, &damaged);
    const StateReceived got = ApplyClientStateMessage(*host, m.Bank, 2);
    const std::string shown = "Spieler 2: " + typed;
    EXPECT_EQ(got.Chat, shown);
    ASSERT_EQ(host->InfoMessages.Count(), 1u);
    EXPECT_EQ(All(host->InfoMessages)[0].Text, shown);
}

// 1000 units with their paths, 200 buildings and 200 shots a side: far beyond one bank, still whole.
TEST_F(Exchange, ThousandsOfObjectsTravelWhole) {
    auto big = StateWorld(1);
    AddObjects(*big, 1, 200, 1000, 200, std::string(120, 'A'));
    AddObjects(*big, 4, 200, 1000, 200, std::string(120, 'B'));
    Message m = FromHost(*big);
    EXPECT_GT(m.End, 10 * net::kFrameBytes);
    float speed = 4;
    ASSERT_TRUE(ApplyHostStateMessage(*client, m.Bank, speed).Applied);
    EXPECT_EQ(client->Units.Count(), 2u + 2000);
    EXPECT_EQ(client->Buildings.Count(), 1u + 400);
    EXPECT_EQ(client->Shots.Count(), 1u + 400);
    EXPECT_EQ(All(client->Units).back().Path, std::string(120, 'B'));
}

}  // namespace
}  // namespace play
