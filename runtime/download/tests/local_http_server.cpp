/*
 * Answers HTTP requests on a thread of its own, from a table of replies fixed at construction. The
 * constructor learns the port before it starts the thread, so Url and Serve find everything set.
 * Serve takes one connection at a time, looks its path up, sends the reply and closes. The table
 * is not changed once the thread runs and needs no lock; the stop flag and request count are
 * atomic because both threads use them.
 */
#include "runtime/download/tests/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace rt::testing {
namespace {

// send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that hung up
// early into an error return; otherwise SIGPIPE could end the test program.
void SendAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// The path of the request line "GET PATH HTTP/1.x", read up to the end of the headers.
std::string ReadRequestPath(int fd) {
    std::string request;
    char buf[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) break;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
    }
    const size_t start = request.find(' ');
    // Without a first space, start + 1 would wrap to 0, so the second search is skipped. "GET
    // /v.txt HTTP/1.1" has spaces at 3 and 10, which gives the 6 characters from 4.
    const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    return end == std::string::npos ? std::string() : request.substr(start + 1, end - start - 1);
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::map<std::string, HttpReply> replies) : replies_(std::move(replies)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname reads it back into addr.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ADD_FAILURE() << "no local HTTP server";
        return;
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The thread uses listener_ until it ends, so the order is flag, join, close. The joinable
    // test covers a constructor that returned early.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Serve() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        // The 20 ms timeout bounds how long an idle thread takes to notice stop_.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        ++requests_;
        auto it = replies_.find(ReadRequestPath(fd));
        const HttpReply reply = it != replies_.end() ? it->second : HttpReply{404, "not here", ""};
        SendAll(fd, "HTTP/1.0 " + std::to_string(reply.status) + " X\r\nContent-Length: " +
                        std::to_string(reply.body.size()) + "\r\n" + reply.headers + "\r\n" + reply.body);
        ::close(fd);
    }
}

}  // namespace rt::testing
