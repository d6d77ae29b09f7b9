/*
 * Builds the address set from the harness settings anew on each call, with a built-in address
 * wherever a setting is empty, so changed settings count from the next call.
 */
#include "launcher/core/web_addresses.h"

#include "runtime/core/harness.h"

namespace launcher {

WebAddresses Addresses() {
    const rt::harness::Settings& s = rt::harness::Get();
    auto either = [](const std::string& set, const char* builtIn) { return set.empty() ? builtIn : set; };
    return {either(s.updateUrl, "https://www.zorvak.example/update/version.txt"),
            either(s.installerUrl, "https://www.zorvak.example/update/ZORVAK-Installation.zip"),
            either(s.forumUrl, "https://www.zorvak.example/forum/")};
}

}  // namespace launcher
