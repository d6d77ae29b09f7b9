// The frame's network step: a peer's "PAUSE" ends the loop, anything else is released, a message is built
// only when the send bank is free, the host keeps its players' frame rates, a chat line goes out once, the
// wait before "PAUSE" is bounded, and two sessions on the loopback play one world of a thousand units a side.
#include "game/play/net/network_step.h"

#include <gtest/gtest.h>

#include <chrono>

#include "game/net/tests/loopback.h"
#include "game/play/net/state_message.h"
#include "game/play/net/tests/state_worlds.h"

namespace play {
namespace {

using namespace play::testing;
using net::MessageReader;
using net::MessageWriter;

// A session whose network has the role but no workers: the tests play the workers' part on the flags.
struct NetSession {
    explicit NetSession(int32_t role, int32_t localPlayer) {
        session.World = StateWorld(localPlayer);
        session.Network->NetRole() = role;
        session.Settings.GameSpeed = 4;
        session.Display.ScreenWidth = 1024;
        session.Display.ScreenHeight = 768;
    }
    net::Network& Net() { return *session.Network; }
    // A message in bank 2, as the receive worker leaves it.
    void Receive(const std::function<void(MessageWriter&)>& write, int32_t from) {
        MessageWriter w(Net().ReceiveBank());
        write(w);
        Net().NetReceiveFree() = 0;
    }
    game::Session session;
};

TEST(NetworkStep, APeersPauseEndsTheLoopAndLeavesTheBankToThePauseScreen) {
    for (int32_t role : {1, 2}) {
        NetSession s(role, role);
        s.Receive([](MessageWriter& w) { w.PutString("PAUSE"); }, 2);
        EXPECT_FALSE(ExchangeNetworkState(s.session)) << role;
        EXPECT_EQ(net::MessageKind(s.Net().ReceiveBank()), "LEER");
        EXPECT_EQ(s.Net().NetReceiveFree().load(), 0) << "the pause screen releases it";
        EXPECT_EQ(s.Net().NetSendPending().load(), 0) << "nothing sent on the way out";
    }
}

TEST(NetworkStep, OtherMessagesAreReleasedAndAStateGoesOutWhenTheBankIsFree) {
    NetSession s(2, 2);
    s.Receive([](MessageWriter& w) { w.PutString("WEITER"); }, 1);
    EXPECT_TRUE(ExchangeNetworkState(s.session));
    EXPECT_EQ(s.Net().NetReceiveFree().load(), 1);
    EXPECT_EQ(net::MessageKind(s.Net().ReceiveBank()), "WEITER") << "dropped, not marked";
    EXPECT_EQ(s.Net().NetSendPending().load(), 1);
    EXPECT_EQ(net::MessageKind(s.Net().SendBank()), "DATEN");

    // While the send worker holds the bank nothing is written into it.
    MessageWriter(s.Net().SendBank()).PutString("XXXXX");
    EXPECT_TRUE(ExchangeNetworkState(s.session));
    EXPECT_EQ(net::MessageKind(s.Net().SendBank()), "XXXXX");

    NetSession alone(0, 1);
    EXPECT_TRUE(ExchangeNetworkState(alone.session));
    EXPECT_EQ(alone.Net().NetSendPending().load(), 0) << "no network, no message";
}

TEST(NetworkStep, TheHostSendsTheLowestFrameRateOfItsPlayers) {
    NetSession host(1, 1);
    host.Net().PlayerFps = {0, 40, 12, 30, 5, 0, 0, 0};
    host.session.FrameTimer = {.FrameCount = 20, .FrameMsSum = 500};
    // Without clients only its own counts.
    EXPECT_TRUE(ExchangeNetworkState(host.session));
    MessageReader r(host.Net().SendBank());
    r.GetString();
    r.GetString();
    EXPECT_EQ(r.GetLong(), 40);
    EXPECT_EQ(host.Net().PlayerFps[1], 40);
}

TEST(NetworkStep, AFinishedChatLineGoesOutOnceWithTheNextState) {
    NetSession s(2, 3);
    game::TextEntryState& entry = s.session.InputState.TextEntry;
    entry.ChatText = "hallo";
    entry.ChatSend = 1;
    EXPECT_TRUE(ExchangeNetworkState(s.session));
    EXPECT_EQ(entry.ChatSend, 0);
    MessageReader r(s.Net().SendBank());
    r.GetString();
    EXPECT_EQ(r.GetString(), "CHAT");
    EXPECT_EQ(r.GetString(), "Spieler 3: hallo");
    s.Net().NetSendPending() = 0;
    EXPECT_TRUE(ExchangeNetworkState(s.session));
    MessageReader again(s.Net().SendBank());
    again.GetString();
    EXPECT_EQ(again.GetString(), "NOCHAT");
}

TEST(NetworkStep, TheHostsTrailersTellEachPlayerTheViewOnItsStart) {
    NetSession s(1, 1);
    s.session.World->Players[2].StartX = 10;
    s.session.World->Players[2].StartY = 3;
    s.session.Display.ScreenWidth = 1025;
    const net::TrailerViews views = TrailerViewsOf(s.session);
    EXPECT_EQ(views[2].X, 512 - 320);
    EXPECT_EQ(views[2].Y, 384 - 96);
    EXPECT_EQ(views[6].X, 512);
}

// A peer that never frees the send bank: Escape gives up after its steps instead of hanging.
TEST(NetworkStep, TheWaitForTheSendBankIsBounded) {
    NetSession s(2, 2);
    s.Net().NetSendPending() = 1;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(WaitForSendBuffer(s.session));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(kSendWaitStepMs * (kMaxSendWaitSteps - 1)));
    EXPECT_LT(waited, std::chrono::milliseconds(kSendWaitStepMs * (kMaxSendWaitSteps + 20)));
    SendPause(s.session);
    EXPECT_NE(net::MessageKind(s.Net().SendBank()), "PAUSE") << "a bank still held is not written";

    s.Net().NetSendPending() = 0;
    EXPECT_TRUE(WaitForSendBuffer(s.session));
    SendPause(s.session);
    EXPECT_EQ(net::MessageKind(s.Net().SendBank()), "PAUSE");
    EXPECT_EQ(s.Net().NetSendPending().load(), 1);

    NetSession alone(0, 1);
    alone.Net().NetSendPending() = 1;
    const auto quick = std::chrono::steady_clock::now();
    EXPECT_TRUE(WaitForSendBuffer(alone.session)) << "without a connection there is nothing to wait for";
    EXPECT_LT(std::chrono::steady_clock::now() - quick, std::chrono::milliseconds(50));
}

// A host and a client with 1000 units, 200 buildings and 200 shots each, over the loopback: after a few
// frames each world holds its own objects as they were and the other side's as they were sent.
TEST(NetworkStep, TwoSessionsShareAWorldOfAThousandUnitsASide) {
    using namespace net::testing;
    const net::NetOptions options = QuickOptions(FreePort());
    game::Session host, client;
    for (game::Session* s : {&host, &client}) {
        s->Network = std::make_unique<net::Network>(options);
        s->Network->Start();
        s->Settings.GameSpeed = 4;
    }
    host.FrameTimer = {.FrameCount = 20, .FrameMsSum = 500};
    client.FrameTimer = {.FrameCount = 20, .FrameMsSum = 1000};
    host.World = StateWorld(1);
    client.World = StateWorld(2);
    AddObjects(*host.World, 1, 200, 1000, 200, std::string(40, 'A'));
    AddObjects(*client.World, 2, 200, 1000, 200, std::string(40, 'B'));
    host.World->DayClock = 12345;
    Command(*host.Network, 1);
    client.Network->SetHostAddress("127.0.0.1");
    Command(*client.Network, 2);
    ASSERT_EQ(client.Network->Role(), 2);
    ASSERT_TRUE(WaitUntil([&] { return host.Network->ClientCount() == 1; }));
    host.Network->FixPlayerNumbers();

    auto counts = [](const World& w, int32_t owner) {
        size_t n = 0;
        w.Units.ForEachConst([&](const UnitRecord& u) { n += u.Owner == owner; });
        return n;
    };
    EXPECT_TRUE(WaitUntil([&] {
        ExchangeNetworkState(host);
        ExchangeNetworkState(client);
        return counts(*host.World, 2) == 1000 && counts(*client.World, 1) == 1000;
    }));
    EXPECT_EQ(counts(*host.World, 1), 1000u);
    EXPECT_EQ(counts(*client.World, 2), 1000u);
    EXPECT_EQ(host.World->Buildings.Count(), 400u);
    EXPECT_EQ(client.World->Shots.Count(), 400u);
    EXPECT_EQ(client.World->DayClock, 12345);
    EXPECT_EQ(host.Network->PlayerFps[2], 20) << "the client's frame rate";
}

}  // namespace
}  // namespace play
