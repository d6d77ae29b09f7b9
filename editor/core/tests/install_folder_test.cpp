#include "editor/core/install_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/core/paths.h"
#include "runtime/core/tests/temp_folder.h"

namespace {

// The editor in the data folder of an installation "ZORVAK" below the temporary folder.
class InstallFolderTest : public rt::testing::ProgramFolderTest {
  protected:
    void SetUp() override {
        dir.MakeFolder("ZORVAK/DATEN");
        dir.MakeFolder("alt/ZORVAK/DATEN");
        rt::SetProgramFolderForTests(dir / "ZORVAK/DATEN/");
    }
    std::string Own() const { return dir / "ZORVAK/"; }
};

TEST_F(InstallFolderTest, TheFileIsTakenWhereItNamesThisVeryInstallation) {
    std::filesystem::create_directory_symlink(dir / "ZORVAK", dir / "verweis");
    for (const std::string& written : {Own(), dir / "verweis/", std::string("../")}) {
        dir.Write("ZORVAK/DATEN/Installationsort.ini", written + "\r\nzweite Zeile\r\n");
        EXPECT_EQ(editor::EditorInstallFolder(), written);
    }
}

// A copied or moved installation, a file the installer never wrote, or none at all: the dialogs start in
// the installation the editor lies in, where the game finds the maps.
TEST_F(InstallFolderTest, OtherwiseTheEditorsOwnInstallationStandsIn) {
    EXPECT_EQ(editor::EditorInstallFolder(), Own());
    EXPECT_EQ(dir.Read("ZORVAK/DATEN/Installationsort.ini"), "") << "created empty";
    for (const std::string& written :
         {std::string(""), dir / "alt/ZORVAK/", dir / "fehlt/ZORVAK/", dir.Path(), dir / "ZORVAK",
          std::string("\xFF\x01/"), dir / "ZORVAK/DATEN/"}) {
        dir.Write("ZORVAK/DATEN/Installationsort.ini", written + "\r\n");
        EXPECT_EQ(editor::EditorInstallFolder(), Own()) << written;
    }
}

}  // namespace
