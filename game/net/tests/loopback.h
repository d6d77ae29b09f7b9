// Networks of the tests on the loopback: a free port, short waits, and the main thread's side of the
// hand-over written out (send a message, take the next one that is not "LEER").
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/net/message_bank.h"
#include "game/net/network.h"
#include "runtime/net/socket.h"

namespace net::testing {

using namespace std::chrono_literals;

// A port nobody listens on right now: drawn outside the system's range for outgoing connections, so that no
// connection of a test running beside takes it, and at random, so that tests side by side pick different
// ones.
inline int32_t FreePort() {
    constexpr int32_t kFirst = 20000, kLast = 29999;
    static std::mt19937 draw(std::random_device{}());
    for (int tries = 0; tries < 1000; ++tries) {
        const int32_t port = std::uniform_int_distribution<int32_t>(kFirst, kLast)(draw);
        if (rt::net::Listen(port, 1)) return port;
    }
    return 0;
}

inline bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

inline NetOptions QuickOptions(int32_t port) {
    NetOptions o;
    o.Port = port;
    o.ConnectTimeout = 2s;
    return o;
}

// Runs a command and waits for the control worker to take it.
inline void Command(Network& net, int32_t command) {
    net.NetCommand() = command;
    EXPECT_TRUE(WaitUntil([&] { return net.NetCommand().load() == 0; }));
}

// Writes a message once the send bank is free and hands it over.
inline void Send(Network& net, const std::function<void(MessageWriter&)>& write,
                 const TrailerViews& views = {}) {
    ASSERT_TRUE(WaitUntil([&] { return net.NetSendPending().load() == 0; }));
    MessageWriter w(net.SendBank());
    write(w);
    net.HandOver(w, views);
}

inline void SendKind(Network& net, std::string_view kind, const TrailerViews& views = {}) {
    Send(
        net, [&](MessageWriter& w) { w.PutString(kind); }, views);
}

struct Received {
    std::vector<uint8_t> Bytes;
    int32_t From = 0;
};

// The next message that is not "LEER" (nor the zeros of a fresh bank), marked consumed; nothing in time.
inline std::optional<Received> Receive(Network& net, std::chrono::milliseconds limit = 10s) {
    std::optional<Received> got;
    WaitUntil(
        [&] {
            if (net.NetReceiveFree().load() != 0) return false;
            const std::string_view kind = MessageKind(net.ReceiveBank());
            if (!kind.empty() && kind != kConsumed) {
                const auto b = net.ReceiveBank().Bytes().first(net.ReceiveBank().Length());
                got = Received{{b.begin(), b.end()}, net.ReceivedFrom()};
                MarkConsumed(net.ReceiveBank());
            }
            net.NetReceiveFree() = 1;
            return got.has_value();
        },
        limit);
    return got;
}

// A started network that is the host, or a client of the host on port.
inline std::unique_ptr<Network> Host(const NetOptions& options) {
    auto net = std::make_unique<Network>(options);
    net->Start();
    Command(*net, 1);
    EXPECT_EQ(net->Role(), 1);
    return net;
}
inline std::unique_ptr<Network> Client(const NetOptions& options) {
    auto net = std::make_unique<Network>(options);
    net->Start();
    net->SetHostAddress("127.0.0.1");
    Command(*net, 2);
    EXPECT_EQ(net->Role(), 2);
    return net;
}

}  // namespace net::testing
