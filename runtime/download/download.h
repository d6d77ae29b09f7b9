// Downloads from a web address into memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Limits of one download: how many bytes it may bring, and how long it may take.
struct DownloadLimits {
    size_t maxBytes = 64 * 1024;
    long connectSeconds = 15;
    long totalSeconds = 60;
};

// The bytes at a web address (Windows-1252 text: http, https or file), or nothing when the download fails:
// no connection, an address that cannot be reached, an error status, a redirect to anything but http or
// https, more bytes than the limit, or too long a wait. https addresses are checked against the system's
// certificates.
std::optional<std::string> Download(std::string_view url, const DownloadLimits& limits = {});

}  // namespace rt
