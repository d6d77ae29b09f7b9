// The launcher's web addresses: the version text, the newest installer's download and the forum page.
#pragma once

#include <string>

namespace launcher {

struct WebAddresses {
    std::string VersionText;
    std::string InstallerDownload;
    std::string Forum;
};

// The built-in addresses, each replaced by its harness variable when that is set.
WebAddresses Addresses();

}  // namespace launcher
