// TCP sockets for the game's network: a listener on every local address, a connect that gives up after a
// deadline, and non-blocking sends and receives. Nothing here raises SIGPIPE.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rt::net {

// One socket, closed by the destructor. Shutdown may be called from any thread while others use it: their
// waits and reads then end, and the descriptor stays valid until the destructor.
class Socket {
  public:
    Socket() = default;
    explicit Socket(int fd) : fd_(fd) {}
    Socket(Socket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    bool Valid() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    void Shutdown() const;

  private:
    int fd_ = -1;
};

// A listening socket on port of every local address (IPv6 and IPv4 where the system has both), not
// blocking, with SO_REUSEADDR; nothing when the port is taken or cannot be bound.
std::optional<Socket> Listen(int32_t port, int32_t backlog);
// The port a socket is bound to (a listener on port 0 gets one from the system); 0 when unknown.
int32_t LocalPort(const Socket& socket);
// The next waiting connection, not blocking; nothing when none is waiting.
std::optional<Socket> Accept(const Socket& listener);

// Connects to host (a name or a dotted address) on port, trying each address the name resolves to, and
// gives up when timeout has passed or stop turns true. The connection is not blocking.
std::optional<Socket> Connect(std::string_view host, int32_t port, std::chrono::milliseconds timeout,
                              const std::atomic<bool>& stop);

// What one non-blocking send or receive did: bytes moved, and whether the connection has ended (closed by
// the peer, reset, or shut down here). Zero bytes without an end: nothing could move now.
struct Transfer {
    size_t bytes = 0;
    bool ended = false;
};
Transfer SendSome(const Socket& socket, std::span<const uint8_t> bytes);
Transfer ReceiveSome(const Socket& socket, std::span<uint8_t> into);

// Waits until one of the descriptors can be read (or written), has ended, or timeout has passed; without
// descriptors it just waits.
void WaitReadable(std::span<const int> fds, std::chrono::milliseconds timeout);
void WaitWritable(std::span<const int> fds, std::chrono::milliseconds timeout);

}  // namespace rt::net
