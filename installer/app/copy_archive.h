// The installation's copy step: the archive of the installer's own file below the target folder, with the
// current file, the progress and the user's "Abbrechen" on the wizard's page.
#pragma once

#include <string>
#include <string_view>

namespace installer {

enum class CopyResult { Done, Cancelled, Failed };

// target: a folder (Windows-1252) ending in '/'. Failed: the installer's file could not be read, is damaged,
// or a folder or file could not be written whole; a box has said so.
CopyResult CopyArchive(const std::string& target);

// The box "FEHLER" that names a folder or file (Windows-1252) of the installation that was not written.
void ShowNotWritten(std::string_view path);

// Ends the installer at once.
[[noreturn]] void EndInstaller();

}  // namespace installer
