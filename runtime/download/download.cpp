/*
 * Fetches one address through a libcurl handle that lives for a single call. Download sets the
 * options, then curl_easy_perform runs the whole transfer on the calling thread and hands each
 * piece to Take, which gathers them in a Sink on Download's stack.
 */
#include "runtime/download/download.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "runtime/core/text1252.h"

namespace rt {
namespace {

struct Sink {
    std::string bytes;
    size_t limit = 0;
};

// The subtraction below cannot wrap, as bytes never grows past limit: with a limit of 100 and 99
// bytes held, a piece of 1 is taken and a piece of 2 refused.
size_t Take(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // Returning less than was given ends the transfer as failed.
    if (n > sink->limit - sink->bytes.size()) return 0;
    sink->bytes.append(data, n);
    return n;
}

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

}  // namespace

std::optional<std::string> Download(std::string_view url, const DownloadLimits& limits) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) return std::nullopt;
    const std::string address = Cp1252ToUtf8(url);
    Sink sink{{}, limits.maxBytes};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the list above, so a server's answer cannot turn a web address into a read of
    // a local file.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    // Without this, the body of an error page would come back as if it were the wanted bytes.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, limits.totalSeconds);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Take);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    if (curl_easy_perform(c) != CURLE_OK) return std::nullopt;
    return std::move(sink.bytes);
}

}  // namespace rt
