#include "editor/core/install_folder.h"

#include "runtime/core/files.h"
#include "runtime/core/paths.h"
#include "runtime/core/text1252.h"

namespace editor {
namespace {

constexpr const char* kDataFolder = "DATEN";

// The editor lies in the data folder of its installation.
std::string OwnInstallation() {
    std::string folder = rt::ProgramFolder();
    if (folder.ends_with('/')) folder.pop_back();
    const size_t slash = folder.rfind('/');
    if (slash == std::string::npos) return {};
    return rt::Utf8ToCp1252(folder.substr(0, slash + 1));
}

}  // namespace

std::string EditorInstallFolder() {
    const std::string written = rt::ReadInstallFolder();
    if (!written.empty() && rt::SameFile(written + kDataFolder, ".")) return written;
    return OwnInstallation();
}

}  // namespace editor
