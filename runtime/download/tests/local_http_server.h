// A tiny HTTP/1.0 server on the loopback address for tests: it answers each GET with the status, headers
// and body given for its path (404 for other paths), one connection at a time, until it is destroyed.
#pragma once

#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace rt::testing {

struct HttpReply {
    int status = 200;
    std::string body;
    std::string headers;  // further header lines, each ended by CR LF
};

class LocalHttpServer {
  public:
    explicit LocalHttpServer(std::map<std::string, HttpReply> replies);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://127.0.0.1:PORT" + path.
    std::string Url(const std::string& path) const;
    int Requests() const { return requests_; }

  private:
    void Serve();
    std::map<std::string, HttpReply> replies_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace rt::testing
