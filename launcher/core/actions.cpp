#include "launcher/core/actions.h"

#include <optional>

#include "launcher/core/update_check.h"
#include "launcher/core/web_addresses.h"
#include "runtime/core/files.h"
#include "runtime/core/process.h"

namespace launcher {

std::string ReadInstallFolder() {
    const std::optional<std::string> bytes = rt::ReadWholeFile("DATEN\\Installationsort.ini");
    return bytes ? std::string(rt::LineReader(*bytes).Next()) : std::string();
}

void Act(int32_t chosen, std::string_view installFolder) {
    const std::string folder(installFolder);
    switch (chosen) {
        case kSpielen:
            rt::StartProgram(folder + "DATEN\\ZORVAK.exe", {}, false, false);
            break;
        case kUpdaten:
            CheckForUpdate();
            break;
        case kHilfe: {
            // The help page is a file: a folder line that looks like a web address ("http://...") must
            // not turn it into a page of the web.
            std::string help = folder + "DATEN\\Hilfe.html";
            if (rt::IsWebAddress(help)) help = ".\\" + help;
            rt::OpenDocument(help);
            break;
        }
        case kHomepage:
            rt::OpenDocument(Addresses().Forum);
            break;
        default:
            break;
    }
}

}  // namespace launcher
