/*
 * Downloads the version text and answers with one box: an error, no update, or an offer. The
 * versions are compared as text for equality, not by size, so 1.66 on the server is offered to a
 * 1.67 launcher as well.
 */
#include "launcher/core/update_check.h"

#include <optional>

#include "launcher/core/web_addresses.h"
#include "runtime/core/files.h"
#include "runtime/core/message_box.h"
#include "runtime/core/process.h"
#include "runtime/download/download.h"

namespace launcher {

std::string VersionLine(std::string_view versionText) {
    // Copied into a string because Next returns a view into the text passed in.
    return std::string(rt::LineReader(versionText).Next());
}

void CheckForUpdate() {
    const WebAddresses addresses = Addresses();
    const std::optional<std::string> text = rt::Download(addresses.VersionText);
    if (!text) {
        rt::ShowMessageBox("Error",
                           "Update\xFC"
                           "berpr\xFC"
                           "fung nicht m\xF6glich!");
        return;
    }
    const std::string line = VersionLine(*text);
    if (line == kOwnVersion) {
        rt::ShowMessageBox("Info", "Es ist kein neues Update verf\xFCgbar.");
        return;
    }
    if (rt::ShowMessageBox("Info", "Es ist ein neues Update (" + line + "), jetzt downloaden?",
                           rt::BoxButtons::YesNo) == rt::BoxResult::Yes)
        rt::OpenDocument(addresses.InstallerDownload);
}

}  // namespace launcher
