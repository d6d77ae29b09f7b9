// The socket layer on the loopback: a listener that takes connections, a port that is taken, connects that
// fail or give up, and sends and receives that report the end of a connection.
#include "runtime/net/socket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using rt::net::Socket;

constexpr int32_t kBacklog = 4;

// A listener on a free port of the loopback.
struct Server {
    Server() : listener(rt::net::Listen(0, kBacklog)) {
        if (listener) port = rt::net::LocalPort(*listener);
    }
    std::optional<Socket> listener;
    int32_t port = 0;
};

std::optional<Socket> AcceptWithin(const Socket& listener, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (std::optional<Socket> s = rt::net::Accept(listener)) return s;
        std::this_thread::sleep_for(1ms);
    }
    return std::nullopt;
}

// Receives until count bytes have come or the connection ended.
std::vector<uint8_t> ReceiveAll(const Socket& s, size_t count) {
    std::vector<uint8_t> got;
    std::vector<uint8_t> chunk(4096);
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (got.size() < count && std::chrono::steady_clock::now() < end) {
        const int fd = s.Fd();
        rt::net::WaitReadable({&fd, 1}, 10ms);
        const rt::net::Transfer t = rt::net::ReceiveSome(s, chunk);
        got.insert(got.end(), chunk.begin(), chunk.begin() + static_cast<ptrdiff_t>(t.bytes));
        if (t.ended) break;
    }
    return got;
}

TEST(Sockets, AConnectionCarriesBytesBothWaysAndReportsItsEnd) {
    Server server;
    ASSERT_TRUE(server.listener);
    const std::atomic<bool> stop{false};
    for (const char* host : {"127.0.0.1", "localhost"}) {
        std::optional<Socket> client = rt::net::Connect(host, server.port, 2s, stop);
        ASSERT_TRUE(client) << host;
        std::optional<Socket> accepted = AcceptWithin(*server.listener, 2s);
        ASSERT_TRUE(accepted) << host;

        const std::vector<uint8_t> bytes(100000, 7);
        size_t sent = 0;
        std::thread reader([&] { EXPECT_EQ(ReceiveAll(*accepted, bytes.size()), bytes); });
        while (sent < bytes.size()) {
            const int fd = client->Fd();
            rt::net::WaitWritable({&fd, 1}, 10ms);
            sent += rt::net::SendSome(*client, std::span(bytes).subspan(sent)).bytes;
        }
        reader.join();

        client.reset();
        const std::vector<uint8_t> after = ReceiveAll(*accepted, 1);
        EXPECT_TRUE(after.empty());
        std::vector<uint8_t> chunk(16);
        EXPECT_TRUE(rt::net::ReceiveSome(*accepted, chunk).ended) << "the peer closed";
        // A send to a closed peer ends without SIGPIPE, at the latest on the second try.
        const std::vector<uint8_t> one(1, 1);
        bool ended = false;
        for (int i = 0; i < 50 && !ended; ++i) {
            ended = rt::net::SendSome(*accepted, one).ended;
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(ended);
    }
}

TEST(Sockets, NothingWaitingIsNeitherDataNorAnEnd) {
    Server server;
    ASSERT_TRUE(server.listener);
    EXPECT_FALSE(rt::net::Accept(*server.listener));
    const std::atomic<bool> stop{false};
    std::optional<Socket> client = rt::net::Connect("127.0.0.1", server.port, 2s, stop);
    ASSERT_TRUE(client);
    std::vector<uint8_t> chunk(16);
    const rt::net::Transfer t = rt::net::ReceiveSome(*client, chunk);
    EXPECT_EQ(t.bytes, 0u);
    EXPECT_FALSE(t.ended);
}

TEST(Sockets, ATakenPortCannotBeListenedOnAgain) {
    Server server;
    ASSERT_TRUE(server.listener);
    EXPECT_FALSE(rt::net::Listen(server.port, kBacklog));
    server.listener.reset();
    EXPECT_TRUE(rt::net::Listen(server.port, kBacklog)) << "SO_REUSEADDR: free again at once";
}

TEST(Sockets, ConnectsThatCannotSucceedFailWithinTheirTime) {
    Server server;
    ASSERT_TRUE(server.listener);
    const int32_t closedPort = server.port;
    server.listener.reset();
    const std::atomic<bool> stop{false};
    for (const char* host : {"127.0.0.1", "", "no such host.invalid", "1.2.3.4.5"}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(rt::net::Connect(host, closedPort, 3s, stop)) << host;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << host;
    }
    EXPECT_FALSE(rt::net::Connect("127.0.0.1", 0, 1s, stop));
    EXPECT_FALSE(rt::net::Connect("127.0.0.1", 70000, 1s, stop));
}

// A listener whose queue is full drops further handshakes, as an address that never answers does: a connect
// to it gives up at the deadline or when the stop flag turns, whichever is first.
TEST(Sockets, AConnectThatHangsGivesUpAtItsDeadlineOrOnStop) {
    std::optional<Socket> full = rt::net::Listen(0, 0);
    ASSERT_TRUE(full);
    const int32_t port = rt::net::LocalPort(*full);
    std::atomic<bool> stop{false};
    std::vector<Socket> queued;
    for (int i = 0; i < 8; ++i) {
        std::optional<Socket> s = rt::net::Connect("127.0.0.1", port, 200ms, stop);
        if (!s) break;
        queued.push_back(std::move(*s));
    }
    ASSERT_LT(queued.size(), 8u) << "the queue never filled";

    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(rt::net::Connect("127.0.0.1", port, 300ms, stop));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);

    start = std::chrono::steady_clock::now();
    std::thread stopper([&] {
        std::this_thread::sleep_for(100ms);
        stop = true;
    });
    EXPECT_FALSE(rt::net::Connect("127.0.0.1", port, 60s, stop));
    stopper.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST(Sockets, ShutdownEndsTheOtherSidesWait) {
    Server server;
    ASSERT_TRUE(server.listener);
    const std::atomic<bool> stop{false};
    std::optional<Socket> client = rt::net::Connect("127.0.0.1", server.port, 2s, stop);
    ASSERT_TRUE(client);
    std::optional<Socket> accepted = AcceptWithin(*server.listener, 2s);
    ASSERT_TRUE(accepted);
    std::thread closer([&] {
        std::this_thread::sleep_for(50ms);
        accepted->Shutdown();
    });
    const std::vector<uint8_t> got = ReceiveAll(*accepted, 1);
    closer.join();
    EXPECT_TRUE(got.empty());
    std::vector<uint8_t> chunk(16);
    EXPECT_TRUE(rt::net::ReceiveSome(*client, chunk).ended);
}

}  // namespace
