// The transport on the loopback: the host's trailer for each client, numbers that move up when a client
// leaves, polls with nothing waiting, file transfers, long messages, failed and hanging connects, and the
// peers that misbehave (too many, stalling mid-message, never reading, sending files, joining late).
#include "game/net/network.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/net/stream_framing.h"
#include "game/net/tests/loopback.h"
#include "runtime/core/tests/temp_folder.h"

namespace {

using namespace net::testing;
using net::kFrameBytes;
using net::MessageReader;
using net::Network;

struct Trailer {
    int32_t Player, X, Y;
    bool operator==(const Trailer&) const = default;
};

// The trailer behind a message of only its kind.
Trailer TrailerOf(const Received& r) {
    MessageReader reader(r.Bytes);
    reader.GetString();
    const int32_t player = reader.GetLong();
    const int32_t x = reader.GetLong();
    return {player, x, reader.GetLong()};
}

std::string KindOf(const Received& r) {
    return std::string(net::MessageKind(r.Bytes));
}

net::TrailerViews Views() {
    net::TrailerViews v{};
    v[2] = {100, 200};
    v[3] = {-5, 7};
    v[4] = {1, 2};
    return v;
}

class Loopback : public ::testing::Test {
  protected:
    Loopback() : options(QuickOptions(FreePort())) {}
    void Join(std::vector<std::unique_ptr<Network>>& clients, Network& host, size_t count) {
        for (size_t k = 0; k < count; ++k) {
            clients.push_back(Client(options));
            ASSERT_TRUE(WaitUntil([&] { return host.ClientCount() == clients.size(); }));
        }
    }
    // A raw peer on the host's port.
    std::optional<rt::net::Socket> Raw() {
        const std::atomic<bool> stop{false};
        return rt::net::Connect("127.0.0.1", options.Port, 2s, stop);
    }
    static void SendRaw(const rt::net::Socket& s, const std::vector<uint8_t>& bytes) {
        size_t sent = 0;
        ASSERT_TRUE(WaitUntil([&] {
            sent += rt::net::SendSome(s, std::span(bytes).subspan(sent)).bytes;
            return sent == bytes.size();
        }));
    }
    static std::vector<uint8_t> Frame(std::string_view kind) {
        std::vector<uint8_t> frame(kFrameBytes, 0);
        std::copy(kind.begin(), kind.end(), frame.begin());
        return frame;
    }
    // A raw peer first, then a client of the game's own: players 2 and 3.
    std::optional<rt::net::Socket> RawThenClient(Network& host,
                                                 std::vector<std::unique_ptr<Network>>& clients) {
        std::optional<rt::net::Socket> raw = Raw();
        EXPECT_TRUE(raw && WaitUntil([&] { return host.ClientCount() == 1; }));
        clients.push_back(Client(options));
        EXPECT_TRUE(WaitUntil([&] { return host.ClientCount() == 2; }));
        return raw;
    }
    // Whether the other side closed the raw connection within the time.
    static bool ClosedWithin(const rt::net::Socket& s, std::chrono::milliseconds limit) {
        std::vector<uint8_t> chunk(65536);
        return WaitUntil([&] { return rt::net::ReceiveSome(s, chunk).ended; }, limit);
    }

    net::NetOptions options;
};

TEST_F(Loopback, EachClientReadsItsOwnNumberAndViewFromTheSameMessage) {
    auto host = Host(options);
    std::vector<std::unique_ptr<Network>> clients;
    Join(clients, *host, 2);
    SendKind(*host, "START", Views());
    for (size_t k = 0; k < 2; ++k) {
        const std::optional<Received> got = Receive(*clients[k]);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->From, 1);
        ASSERT_EQ(got->Bytes.size(), kFrameBytes);
        EXPECT_EQ(KindOf(*got), "START");
        EXPECT_EQ(TrailerOf(*got), k == 0 ? (Trailer{2, 100, 200}) : (Trailer{3, -5, 7}));
        // The 6 bytes of the kind, the 12 of the trailer, and the bank's old zeros up to 30000.
        EXPECT_TRUE(std::all_of(got->Bytes.begin() + 18, got->Bytes.end(), [](uint8_t b) { return b == 0; }));
    }
}

TEST_F(Loopback, WhenTheFirstClientLeavesTheSecondBecomesPlayerTwo) {
    auto host = Host(options);
    std::vector<std::unique_ptr<Network>> clients;
    Join(clients, *host, 2);
    Command(*clients[0], -2);
    EXPECT_EQ(clients[0]->Role(), 0);
    ASSERT_TRUE(WaitUntil([&] { return host->ClientCount() == 1; }));
    SendKind(*host, "PLAYER", Views());
    const std::optional<Received> got = Receive(*clients[1]);
    ASSERT_TRUE(got);
    EXPECT_EQ(TrailerOf(*got), (Trailer{2, 100, 200}));
}

TEST_F(Loopback, TheHostKnowsWhichClientEachMessageCameFrom) {
    auto host = Host(options);
    std::vector<std::unique_ptr<Network>> clients;
    Join(clients, *host, 2);
    for (size_t k : {1, 0}) {
        Send(*clients[k], [&](net::MessageWriter& w) {
            w.PutString("PLAYER");
            w.PutLong(6);  // whatever the message says
            w.PutString("client " + std::to_string(k));
        });
        const std::optional<Received> got = Receive(*host);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->From, static_cast<int32_t>(k) + 2);
        ASSERT_EQ(got->Bytes.size(), kFrameBytes) << "a client's message has no trailer";
        MessageReader r(got->Bytes);
        r.GetString();
        r.GetLong();
        EXPECT_EQ(r.GetString(), "client " + std::to_string(k));
    }
}

TEST_F(Loopback, APollWithNothingWaitingClearsTheFlagAndKeepsTheBank) {
    auto host = Host(options);
    net::MarkConsumed(host->ReceiveBank());
    for (int i = 0; i < 3; ++i) {
        host->NetReceiveFree() = 1;
        ASSERT_TRUE(WaitUntil([&] { return host->NetReceiveFree().load() == 0; }));
        EXPECT_EQ(net::MessageKind(host->ReceiveBank()), "LEER");
    }
    // Without a connection the send worker drops what it is given.
    Network alone(options);
    alone.Start();
    SendKind(alone, "PAUSE");
    EXPECT_TRUE(WaitUntil([&] { return alone.NetSendPending().load() == 0; }));
}

TEST_F(Loopback, FileTransfersArriveWholeBetweenMessages) {
    rt::testing::TempFolder dir;
    options.ReceivedFile = dir / "start.sav";
    auto host = Host(options);
    std::vector<std::unique_ptr<Network>> clients;
    Join(clients, *host, 2);
    std::string content(100000, 'q');
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 13);
    const std::string path = dir.Write("sent.sav", content);
    const std::string empty = dir.Write("empty.sav", "");

    SendKind(*host, "START", Views());
    ASSERT_TRUE(WaitUntil([&] { return host->NetSendPending().load() == 0; }));
    ASSERT_TRUE(host->SendFileTransfer(path));
    SendKind(*host, "DATEN", Views());
    // Both clients write the same file: each in a folder of its own would be the game's way; here the
    // second write replaces the first with the same bytes.
    for (auto& c : clients) {
        std::optional<Received> first = Receive(*c);
        ASSERT_TRUE(first);
        EXPECT_EQ(KindOf(*first), "START");
        std::optional<Received> second = Receive(*c);
        ASSERT_TRUE(second);
        EXPECT_EQ(KindOf(*second), "DATEN");
    }
    ASSERT_TRUE(WaitUntil([&] { return dir.Read("start.sav") == content; }));
    EXPECT_FALSE(std::filesystem::exists(dir / "start.sav.part~"));

    std::filesystem::remove(dir / "start.sav");
    ASSERT_TRUE(host->SendFileTransfer(empty));
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(dir / "start.sav"); }));
    EXPECT_EQ(dir.Read("start.sav"), "");
    EXPECT_FALSE(host->SendFileTransfer(dir / "missing.sav"));
}

// A host that goes away in the middle of the file, and one that stalls there.
TEST_F(Loopback, ABrokenTransferLeavesNoFile) {
    rt::testing::TempFolder dir;
    options.ReceivedFile = dir / "start.sav";
    options.ReceiveStall = 300ms;
    std::vector<uint8_t> transfer;
    net::AppendFileTransfer(transfer, std::vector<uint8_t>(50000, 1));
    transfer.resize(20000);
    for (bool closes : {true, false}) {
        std::optional<rt::net::Socket> listener = rt::net::Listen(options.Port, 1);
        ASSERT_TRUE(listener);
        auto client = Client(options);
        std::optional<rt::net::Socket> host;
        ASSERT_TRUE(WaitUntil([&] { return (host = rt::net::Accept(*listener)).has_value(); }));
        SendRaw(*host, transfer);
        ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(dir / "start.sav.part~"); }));
        if (closes) host.reset();
        EXPECT_TRUE(WaitUntil([&] { return !std::filesystem::exists(dir / "start.sav.part~"); }, 5s))
            << closes;
        EXPECT_FALSE(std::filesystem::exists(dir / "start.sav")) << closes;
        EXPECT_EQ(client->Role(), 2) << "a client notices nothing of its host going";
    }
}

TEST_F(Loopback, ALongMessageArrivesWholeWithItsTrailerAtTheEnd) {
    auto host = Host(options);
    std::vector<std::unique_ptr<Network>> clients;
    Join(clients, *host, 1);
    Send(
        *host,
        [](net::MessageWriter& w) {
            w.PutString("DATEN");
            for (int32_t i = 0; i < 50000; ++i) w.PutLong(i);
        },
        Views());
    const std::optional<Received> got = Receive(*clients[0]);
    ASSERT_TRUE(got);
    ASSERT_EQ(got->Bytes.size(), 6u + 200000 + 12);
    MessageReader r(got->Bytes);
    EXPECT_EQ(r.GetString(), "DATEN");
    bool same = true;
    for (int32_t i = 0; i < 50000; ++i) same = same && r.GetLong() == i;
    EXPECT_TRUE(same);
    EXPECT_EQ(r.GetLong(), 2);
    EXPECT_EQ(r.GetLong(), 100);
    EXPECT_EQ(r.GetLong(), 200);
    EXPECT_FALSE(r.Short());
}

TEST_F(Loopback, AConnectToNothingOrNowhereFails) {
    auto client = std::make_unique<Network>(options);
    client->Start();
    for (const char* address : {"127.0.0.1", "no such host.invalid", ""}) {
        client->SetHostAddress(address);
        Command(*client, 2);
        EXPECT_EQ(client->Role(), -2) << address;
        client->NetRole() = 0;
    }
}

TEST_F(Loopback, AConnectThatNeverAnswersGivesUpAfterItsTime) {
    std::optional<rt::net::Socket> full = rt::net::Listen(0, 0);
    ASSERT_TRUE(full);
    options.Port = rt::net::LocalPort(*full);
    options.ConnectTimeout = 500ms;
    std::vector<rt::net::Socket> queued;
    const std::atomic<bool> stop{false};
    while (queued.size() < 16)
        if (std::optional<rt::net::Socket> s = rt::net::Connect("127.0.0.1", options.Port, 200ms, stop))
            queued.push_back(std::move(*s));
        else
            break;
    Network client(options);
    client.Start();
    client.SetHostAddress("127.0.0.1");
    const auto start = std::chrono::steady_clock::now();
    Command(client, 2);
    EXPECT_EQ(client.Role(), -2);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 400ms);
}

TEST_F(Loopback, ATakenPortFailsTheServer) {
    auto first = Host(options);
    Network second(options);
    second.Start();
    Command(second, 1);
    EXPECT_EQ(second.Role(), -1);
    Command(*first, -1);
    EXPECT_EQ(first->Role(), 0);
    Command(second, 1);
    EXPECT_EQ(second.Role(), 1) << "free again once closed";
}

TEST_F(Loopback, AConnectionBeyondTheFifthClientIsClosedAtOnce) {
    auto host = Host(options);
    std::vector<rt::net::Socket> raws;
    for (int k = 0; k < 5; ++k) {
        raws.push_back(std::move(*Raw()));
        ASSERT_TRUE(WaitUntil([&] { return host->ClientCount() == raws.size(); }));
    }
    std::optional<rt::net::Socket> sixth = Raw();
    ASSERT_TRUE(sixth);
    EXPECT_TRUE(ClosedWithin(*sixth, 5s));
    EXPECT_EQ(host->ClientCount(), 5u);
    EXPECT_FALSE(ClosedWithin(raws[0], 200ms));
}

TEST_F(Loopback, APeerThatStopsMidMessageIsClosedAndOthersAreHeard) {
    options.ReceiveStall = 300ms;
    auto host = Host(options);
    std::vector<std::unique_ptr<Network>> clients;
    std::optional<rt::net::Socket> raw = RawThenClient(*host, clients);
    ASSERT_TRUE(raw && clients.size() == 1);
    std::vector<uint8_t> half = Frame("DATEN");
    half.resize(kFrameBytes / 2);
    SendRaw(*raw, half);
    SendKind(*clients[0], "PAUSE");
    const std::optional<Received> got = Receive(*host);
    ASSERT_TRUE(got);
    EXPECT_EQ(KindOf(*got), "PAUSE");
    EXPECT_EQ(got->From, 3);
    EXPECT_TRUE(ClosedWithin(*raw, 5s));
    EXPECT_TRUE(WaitUntil([&] { return host->ClientCount() == 1; }));
}

TEST_F(Loopback, APeerThatNeverReadsHoldsNoOneBackAndIsClosedInTheEnd) {
    options.SlowPeer = 100ms;
    options.SendStall = 1500ms;
    auto host = Host(options);
    std::vector<std::unique_ptr<Network>> clients;
    std::optional<rt::net::Socket> deaf = RawThenClient(*host, clients);
    ASSERT_TRUE(deaf && clients.size() == 1);
    // Far more than the socket buffers take: every message still reaches the client that reads.
    int32_t received = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int32_t i = 0; i < 400; ++i) {
        Send(*host, [&](net::MessageWriter& w) {
            w.PutString("DATEN");
            w.PutLong(i);
        });
        while (std::optional<Received> got = Receive(*clients[0], 0ms)) {
            MessageReader r(got->Bytes);
            r.GetString();
            EXPECT_EQ(r.GetLong(), received);
            ++received;
        }
    }
    while (received < 400) {
        std::optional<Received> got = Receive(*clients[0]);
        ASSERT_TRUE(got);
        ++received;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
    EXPECT_TRUE(WaitUntil([&] { return host->ClientCount() == 1; }, 10s)) << "the deaf peer was closed";
}

TEST_F(Loopback, AClientSendingAFileIsClosed) {
    auto host = Host(options);
    std::optional<rt::net::Socket> raw = Raw();
    ASSERT_TRUE(raw);
    ASSERT_TRUE(WaitUntil([&] { return host->ClientCount() == 1; }));
    std::vector<uint8_t> transfer;
    net::AppendFileTransfer(transfer, std::vector<uint8_t>(10, 1));
    SendRaw(*raw, transfer);
    EXPECT_TRUE(ClosedWithin(*raw, 5s));
    EXPECT_TRUE(WaitUntil([&] { return host->ClientCount() == 0; }));
}

// A host takes one message a frame from all its clients together: the state messages of a client that wait
// are replaced by its newest, so a "PAUSE" behind them comes at once. Chat lines and other kinds all come.
TEST_F(Loopback, MessagesThatRepeatTheSendersStateDoNotPileUp) {
    auto host = Host(options);
    std::vector<std::unique_ptr<Network>> clients;
    Join(clients, *host, 1);
    const auto state = [&](int32_t n, std::string_view chat) {
        Send(*clients[0], [&](net::MessageWriter& w) {
            w.PutString("DATEN");
            w.PutString(chat);
            if (chat == "CHAT") w.PutString("Spieler 2: " + std::to_string(n));
            w.PutLong(n);
        });
    };
    for (int32_t n = 0; n < 50; ++n) state(n, "NOCHAT");
    state(50, "CHAT");
    for (int32_t n = 51; n < 100; ++n) state(n, "NOCHAT");
    SendKind(*clients[0], "PAUSE");
    for (int32_t n = 100; n < 150; ++n) state(n, "NOCHAT");
    ASSERT_TRUE(WaitUntil([&] { return clients[0]->NetSendPending().load() == 0; }));
    std::this_thread::sleep_for(200ms);

    std::vector<std::string> got;
    while (std::optional<Received> r = Receive(*host, 500ms)) {
        MessageReader in(r->Bytes);
        std::string kind(in.GetString());
        if (kind == "DATEN") {
            const std::string chat(in.GetString());
            if (chat == "CHAT") in.GetString();
            kind += " " + chat + " " + std::to_string(in.GetLong());
        }
        got.push_back(kind);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"DATEN NOCHAT 49", "DATEN CHAT 50", "DATEN NOCHAT 99", "PAUSE",
                                             "DATEN NOCHAT 149"}));
}

// Once a game has started, the clients keep their numbers whoever leaves, and one that joins later is no
// player: nothing it sends is heard.
TEST_F(Loopback, AGameFixesTheNumbersAndALateJoinerIsNotHeard) {
    auto host = Host(options);
    std::vector<std::unique_ptr<Network>> clients;
    Join(clients, *host, 2);
    host->FixPlayerNumbers();
    Command(*clients[0], -2);
    ASSERT_TRUE(WaitUntil([&] { return host->ClientCount() == 1; }));
    std::optional<rt::net::Socket> late = Raw();
    ASSERT_TRUE(late);
    ASSERT_TRUE(WaitUntil([&] { return host->ClientCount() == 2; }));
    SendRaw(*late, Frame("PAUSE"));
    SendKind(*clients[1], "WEITER");
    const std::optional<Received> got = Receive(*host);
    ASSERT_TRUE(got);
    EXPECT_EQ(KindOf(*got), "WEITER");
    EXPECT_EQ(got->From, 3);
    EXPECT_FALSE(Receive(*host, 300ms)) << "the late joiner's PAUSE";

    SendKind(*host, "DATEN", Views());
    const std::optional<Received> told = Receive(*clients[1]);
    ASSERT_TRUE(told);
    EXPECT_EQ(TrailerOf(*told).Player, 3);
}

}  // namespace
