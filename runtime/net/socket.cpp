#include "runtime/net/socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace rt::net {
namespace {

constexpr int kConnectSliceMs = 50;  // how often a connect in progress looks at its stop flag

bool SetNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL, 0);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

void SetOption(int fd, int level, int name, int value) {
    ::setsockopt(fd, level, name, &value, sizeof value);
}

// Messages are large and sent whole; small trailing pieces should not wait for acknowledgements.
void PrepareConnection(int fd) {
    SetOption(fd, IPPROTO_TCP, TCP_NODELAY, 1);
}

std::optional<Socket> BindAndListen(int family, int32_t port, int32_t backlog, bool& portTaken) {
    Socket s(::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!s.Valid()) return std::nullopt;
    SetOption(s.Fd(), SOL_SOCKET, SO_REUSEADDR, 1);
    int result = -1;
    if (family == AF_INET6) {
        SetOption(s.Fd(), IPPROTO_IPV6, IPV6_V6ONLY, 0);
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_any;
        a.sin6_port = htons(static_cast<uint16_t>(port));
        result = ::bind(s.Fd(), reinterpret_cast<const sockaddr*>(&a), sizeof a);
    } else {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_ANY);
        a.sin_port = htons(static_cast<uint16_t>(port));
        result = ::bind(s.Fd(), reinterpret_cast<const sockaddr*>(&a), sizeof a);
    }
    if (result != 0) {
        portTaken = errno == EADDRINUSE || errno == EACCES;
        return std::nullopt;
    }
    if (::listen(s.Fd(), backlog) != 0 || !SetNonBlocking(s.Fd())) return std::nullopt;
    return s;
}

// Waits for a non-blocking connect to finish; true when it connected.
bool FinishConnect(const Socket& s, std::chrono::steady_clock::time_point deadline,
                   const std::atomic<bool>& stop) {
    for (;;) {
        if (stop.load()) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{s.Fd(), POLLOUT, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(std::min<int64_t>(left.count(), kConnectSliceMs)));
        if (ready < 0 && errno != EINTR) return false;
        if (ready <= 0) continue;
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(s.Fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) return false;
        return error == 0;
    }
}

void WaitFor(std::span<const int> fds, short events, std::chrono::milliseconds timeout) {
    if (fds.empty()) {
        std::this_thread::sleep_for(timeout);
        return;
    }
    thread_local std::vector<pollfd> polled;
    polled.clear();
    for (int fd : fds) polled.push_back({fd, events, 0});
    ::poll(polled.data(), polled.size(), static_cast<int>(timeout.count()));
}

struct AddressListDeleter {
    void operator()(addrinfo* a) const { ::freeaddrinfo(a); }
};

}  // namespace

Socket& Socket::operator=(Socket&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

Socket::~Socket() {
    if (fd_ >= 0) ::close(fd_);
}

void Socket::Shutdown() const {
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

std::optional<Socket> Listen(int32_t port, int32_t backlog) {
    bool portTaken = false;
    if (std::optional<Socket> s = BindAndListen(AF_INET6, port, backlog, portTaken)) return s;
    if (portTaken) return std::nullopt;
    return BindAndListen(AF_INET, port, backlog, portTaken);
}

int32_t LocalPort(const Socket& socket) {
    sockaddr_storage a{};
    socklen_t length = sizeof a;
    if (::getsockname(socket.Fd(), reinterpret_cast<sockaddr*>(&a), &length) != 0) return 0;
    if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(&a)->sin6_port);
    if (a.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(&a)->sin_port);
    return 0;
}

std::optional<Socket> Accept(const Socket& listener) {
    for (;;) {
        const int fd = ::accept4(listener.Fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            PrepareConnection(fd);
            return Socket(fd);
        }
        if (errno == EINTR) continue;
        // A connection that broke while it waited is gone; the next one may still be there.
        if (errno == ECONNABORTED) continue;
        return std::nullopt;
    }
}

std::optional<Socket> Connect(std::string_view host, int32_t port, std::chrono::milliseconds timeout,
                              const std::atomic<bool>& stop) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const std::string name(host);
    if (name.empty() || name.find('\0') != std::string::npos || port < 1 || port > 65535) return std::nullopt;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return std::nullopt;
    const std::unique_ptr<addrinfo, AddressListDeleter> addresses(found);
    for (const addrinfo* a = found; a; a = a->ai_next) {
        Socket s(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
        if (!s.Valid()) continue;
        const int result = ::connect(s.Fd(), a->ai_addr, a->ai_addrlen);
        if (result == 0 || (errno == EINPROGRESS && FinishConnect(s, deadline, stop))) {
            PrepareConnection(s.Fd());
            return s;
        }
        if (stop.load() || std::chrono::steady_clock::now() >= deadline) break;
    }
    return std::nullopt;
}

Transfer SendSome(const Socket& socket, std::span<const uint8_t> bytes) {
    for (;;) {
        const ssize_t n = ::send(socket.Fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) return {static_cast<size_t>(n), false};
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return {};
        return {0, true};
    }
}

Transfer ReceiveSome(const Socket& socket, std::span<uint8_t> into) {
    for (;;) {
        const ssize_t n = ::recv(socket.Fd(), into.data(), into.size(), MSG_DONTWAIT);
        if (n > 0) return {static_cast<size_t>(n), false};
        if (n == 0) return {0, !into.empty()};
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return {};
        return {0, true};
    }
}

void WaitReadable(std::span<const int> fds, std::chrono::milliseconds timeout) {
    WaitFor(fds, POLLIN, timeout);
}

void WaitWritable(std::span<const int> fds, std::chrono::milliseconds timeout) {
    WaitFor(fds, POLLOUT, timeout);
}

}  // namespace rt::net
