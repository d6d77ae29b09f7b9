#include "tests/installer/small_installer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "installer/archive/archive_writer.h"

namespace installer_e2e {

std::string SmallInstaller(const rt::testing::TempFolder& dir, bool damaged) {
    dir.Write("bau/ZORVAK/Launch", "#!/bin/sh\nexit 0\n");
    dir.Write("bau/ZORVAK/DATEN/TXT/Omiczp__.ttf", "no font");
    std::string error;
    const std::string file = dir.MakeFolder("prog") + "/ZORVAK Installation";
    EXPECT_TRUE(installer::WriteInstaller(ZORVAK_INSTALLER_PROGRAM, dir / "bau/ZORVAK", file, error))
        << error;
    if (damaged) std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
    return file;
}

std::string ToFolderPage() {
    return "click 102\nclick 202\nclick 102\n";
}

std::vector<std::string> Boxes(const std::vector<std::string>& trace) {
    std::vector<std::string> out;
    for (const std::string& line : trace)
        if (line.starts_with("msgbox\t") || line.starts_with("dialog\t") || line.starts_with("start\t"))
            out.push_back(line);
    return out;
}

}  // namespace installer_e2e
