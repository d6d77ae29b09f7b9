// The installer's five pages in one window.
#pragma once

#include <cstdint>
#include <string>

namespace installer {

struct Wizard {
    std::string Target;  // Windows-1252; ends in '/' once the folder page was left with "Weiter"
    int32_t Page = 1;
};

// Opens the window with its controls; the target starts as the user's home folder.
Wizard StartWizard();
// Runs the pages until the installer ends.
[[noreturn]] void RunWizard(Wizard& w);

// The installation folder below a target folder, and "Installationsort.ini"'s bytes for it.
std::string InstallFolderOf(const std::string& target);
std::string InstallLocationFile(const std::string& installFolder);

}  // namespace installer
