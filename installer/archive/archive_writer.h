// Builds an installer: the program's bytes, then an archive of a folder tree and its trailer.
#pragma once

#include <filesystem>
#include <string>

namespace installer {

// Writes program + archive of `top` (the installation's top folder, stored as "ZORVAK") to `out`, executable
// like the program. Folders come before what they hold, names sorted; "DATEN\Installationsort.ini" is left
// out, the installer writes it. Writes to a temporary file renamed over `out`; false and a reason in `error`
// when something cannot be read or written or does not fit the format.
bool WriteInstaller(const std::filesystem::path& program, const std::filesystem::path& top,
                    const std::filesystem::path& out, std::string& error);

}  // namespace installer
