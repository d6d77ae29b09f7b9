// What the installer's end-to-end runs share: a small installer built in a test's folder, the scripted way
// to the folder page, and the lines of a trace that show boxes, dialogs and program starts.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/tests/temp_folder.h"

namespace installer_e2e {

// The bare installer program with a small tree appended, named as the installer must be; `damaged` cuts its
// last byte.
std::string SmallInstaller(const rt::testing::TempFolder& dir, bool damaged);

// Pages 1 to 3 with the box ticked.
std::string ToFolderPage();

// The "msgbox", "dialog" and "start" lines of a trace.
std::vector<std::string> Boxes(const std::vector<std::string>& trace);

}  // namespace installer_e2e
