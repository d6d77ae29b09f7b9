#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "installer/archive/tests/tree_compare.h"
#include "runtime/core/tests/temp_folder.h"
#include "tests/installer/small_installer.h"
#include "tests/startup/installed_game.h"

namespace {

namespace fs = std::filesystem;
using installer::testing::TreeOf;
using installer_e2e::SmallInstaller;
using installer_e2e::ToFolderPage;
using startup_e2e::GameRun;

// Lets the copy of the whole image run: it takes one poll an entry.
constexpr const char* kCopyRuns = "wait 5000\n";

class InstallerE2eTest : public ::testing::Test {
  protected:
    // Runs an installer file with the script and answers; the target folder is dir / "ziel".
    GameRun Run(const std::string& installer, const std::string& script, const std::string& answers = "") {
        dir.Write("input.txt", script);
        dir.Write("answers.txt", answers);
        GameRun run = startup_e2e::RunHeadless(
            installer, dir.Path(),
            {"ZORVAK_INPUT=" + (dir / "input.txt"), "ZORVAK_ANSWERS=" + (dir / "answers.txt")});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_FALSE(run.trace.empty());
        if (!run.trace.empty()) {
            EXPECT_EQ(run.trace.back(), "exit\t0");
        }
        return run;
    }
    // The line of a gadget in the n-th dump (from 0), without "gadget\tID\t".
    static std::string Gadget(const GameRun& run, int id, int dump = 0) {
        const std::string head = "gadget\t" + std::to_string(id) + "\t";
        int seen = -1;
        for (const std::string& line : run.trace) {
            if (line.starts_with("gadget\t10\t")) ++seen;
            if (seen == dump && line.starts_with(head)) return line.substr(head.size());
        }
        return "(none)";
    }
    static std::vector<std::string> Boxes(const GameRun& run) { return installer_e2e::Boxes(run.trace); }
    std::string Target() { return dir.MakeFolder("ziel"); }
    rt::testing::TempFolder dir;
};

TEST_F(InstallerE2eTest, InstallsTheImageAndItsLocationFile) {
    const std::string target = Target();
    GameRun run = Run(ZORVAK_INSTALLER_FILE, ToFolderPage() + "text 203 " + target +
                                                 "\nclick 102\nclick 102\n" + kCopyRuns + "dump\nclose\n");
    EXPECT_EQ(Boxes(run), std::vector<std::string>{});
    EXPECT_EQ(Gadget(run, 11), "group\t Installationsbericht \t0");
    EXPECT_EQ(Gadget(run, 201), "label\tZORVAK wurde erfolgreich installiert.\t0");
    EXPECT_EQ(Gadget(run, 206), "progress\t\t300,hidden");

    // A typed folder without its final separator gets one; the installation folder lies below it.
    std::ifstream ini(target + "/ZORVAK/DATEN/Installationsort.ini", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ini), {}), target + "/ZORVAK/\r\n");
    fs::remove(target + "/ZORVAK/DATEN/Installationsort.ini");
    auto image = TreeOf(std::getenv("ZORVAK_TEST_IMAGE"));
    image.erase("DATEN/Installationsort.ini");
    EXPECT_TRUE(TreeOf(target + "/ZORVAK") == image);
    EXPECT_EQ(TreeOf(target).size(), image.size() + 1);  // the top folder, and no "Ordner_Test"
    // The programs run.
    EXPECT_EQ(::access((target + "/ZORVAK/DATEN/ZORVAK").c_str(), X_OK), 0);
    EXPECT_EQ(::access((target + "/ZORVAK/DATEN/Editor").c_str(), X_OK), 0);
    EXPECT_NE(::access((target + "/ZORVAK/DATEN/Hilfe.html").c_str(), X_OK), 0);
}

TEST_F(InstallerE2eTest, PagesKeepTheTickAndTheFolder) {
    const std::string target = Target();
    const std::string script =
        "click 102\nclick 102\ndump\n"             // "Weiter" does nothing before the tick
        "click 202\nclick 101\nclick 102\ndump\n"  // back and forth keeps the tick
        "click 102\ntext 203 " +
        dir.Path() +
        "fehlt\nclick 102\ndump\n"  // a missing folder: box, page stays
        "click 204\ndump\n"         // a cancelled dialog keeps the typed folder
        "click 204\ndump\n"         // a chosen one replaces it
        "text 203 " +
        target + "\nclick 102\nclick 101\ndump\nclose\n";
    GameRun run = Run(ZORVAK_INSTALLER_FILE, script, "ok\ncancel\npath " + dir.Path() + "anders\n");
    EXPECT_EQ(Gadget(run, 11, 0), "group\t Systemvoraussetzungen \t0");
    EXPECT_EQ(Gadget(run, 102, 0), "button\tWeiter\t0,disabled");
    EXPECT_EQ(Gadget(run, 101, 0),
              "button\tZur\xC3\xBC"
              "ck\t0");
    EXPECT_EQ(Gadget(run, 202, 1), "check\tJa, mein Computer hat die Mindestanforderungen\t1");
    EXPECT_EQ(Gadget(run, 102, 1), "button\tWeiter\t0");
    EXPECT_EQ(Gadget(run, 11, 2), "group\t Installationsort \t0");
    EXPECT_EQ(Gadget(run, 203, 2), "text\t" + dir.Path() + "fehlt\t0");
    EXPECT_EQ(Gadget(run, 203, 3), "text\t" + dir.Path() + "fehlt\t0");
    EXPECT_EQ(Gadget(run, 203, 4), "text\t" + dir.Path() + "anders\t0");
    // Back from the installation page, the folder shows its added separator.
    EXPECT_EQ(Gadget(run, 11, 5), "group\t Installationsort \t0");
    EXPECT_EQ(Gadget(run, 203, 5), "text\t" + target + "/\t0");
    EXPECT_EQ(Boxes(run),
              (std::vector<std::string>{
                  "msgbox\tFEHLER\tDer angegebene Ordner exestiert nicht, bitte anderen Ort w\xC3\xA4hlen!",
                  "dialog\tfolder\tInstallationsort", "dialog\tfolder\tInstallationsort"}));
    EXPECT_FALSE(fs::exists(target + "/Ordner_Test"));
    EXPECT_TRUE(fs::is_empty(target));
}

TEST_F(InstallerE2eTest, CancellingTheCopyAsksAndLeadsBackToTheFolderPage) {
    const std::string target = Target();
    // "Abbrechen" answered No goes on, Yes ends the copy; the close box answered Yes ends the installer.
    const std::string script = ToFolderPage() + "text 203 " + target +
                               "\nclick 102\nclick 102\nclick 101\nwait 5\n" +
                               "click 101\ndump\nclick 102\nclick 102\nclose\n";
    GameRun run = Run(ZORVAK_INSTALLER_FILE, script, "no\nyes\nyes\n");
    const std::string question =
        "msgbox\tACHTUNG\tWenn sie jetzt abbrechen, ist die Installation nicht\\nabgeschlossen und sie "
        "k\xC3\xB6nnne "
        "ZORVAK nicht starten!\\n\\nWirklich abbrechen ?";
    EXPECT_EQ(Boxes(run), (std::vector<std::string>{question, question, question}));
    EXPECT_EQ(Gadget(run, 11), "group\t Installationsort \t0");
    EXPECT_EQ(Gadget(run, 101),
              "button\tZur\xC3\xBC"
              "ck\t0");
    EXPECT_EQ(Gadget(run, 102), "button\tWeiter\t0");
    // What was copied stays; the location file is not written.
    EXPECT_TRUE(fs::is_directory(target + "/ZORVAK/DATEN"));
    EXPECT_FALSE(fs::exists(target + "/ZORVAK/DATEN/Installationsort.ini"));
}

TEST_F(InstallerE2eTest, FertigStartsTheInstalledLauncher) {
    const std::string target = Target();
    GameRun run = Run(SmallInstaller(dir, false), ToFolderPage() + "text 203 " + target +
                                                      "/\nclick 102\nclick 102\nwait 20\nclick 102\n");
    EXPECT_EQ(Boxes(run), std::vector<std::string>{"start\t" + target + "/ZORVAK/Launch\t"});
}

TEST_F(InstallerE2eTest, ADamagedArchiveInstallsNothingAndStaysOnItsPage) {
    const std::string target = Target();
    GameRun run = Run(SmallInstaller(dir, true), ToFolderPage() + "text 203 " + target +
                                                     "\nclick 102\nclick 102\nwait 20\ndump\nclose\n");
    EXPECT_EQ(Boxes(run),
              std::vector<std::string>{"msgbox\tFEHLER\tDie Installationsdatei ist besch\xC3\xA4"
                                       "digt oder fehlt,\\nZORVAK kann nicht installiert werden!"});
    EXPECT_EQ(Gadget(run, 11), "group\t Installation \t0");
    EXPECT_EQ(Gadget(run, 102), "button\tStart\t0");
    EXPECT_TRUE(fs::is_empty(target));
}

// Links planted in a shared target: the probe, the copy and the location file replace them and never write
// through them.
TEST_F(InstallerE2eTest, LinksInTheTargetAreReplacedNotWrittenThrough) {
    const std::string target = Target();
    const std::string installer = SmallInstaller(dir, false);
    const std::vector<std::string> planted = {"Ordner_Test", "ZORVAK/Launch",
                                              "ZORVAK/DATEN/Installationsort.ini"};
    fs::create_directories(target + "/ZORVAK/DATEN");
    for (size_t i = 0; i < planted.size(); ++i) {
        dir.Write("fremd/" + std::to_string(i), "unber\xC3\xBChrt");
        fs::create_symlink(dir / ("fremd/" + std::to_string(i)), target + "/" + planted[i]);
    }
    fs::create_symlink(dir / "fremd/neu", target + "/ZORVAK/DATEN/TXT");  // a link to nowhere
    GameRun run = Run(
        installer, ToFolderPage() + "text 203 " + target + "\nclick 102\nclick 102\nwait 20\ndump\nclose\n");
    EXPECT_EQ(Boxes(run), std::vector<std::string>{});
    EXPECT_EQ(Gadget(run, 11), "group\t Installationsbericht \t0");
    for (size_t i = 0; i < planted.size(); ++i)
        EXPECT_EQ(dir.Read("fremd/" + std::to_string(i)), "unber\xC3\xBChrt") << planted[i];
    EXPECT_FALSE(fs::exists(dir / "fremd/neu"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(target + "/Ordner_Test")));
    for (const auto& e : fs::recursive_directory_iterator(target)) EXPECT_FALSE(e.is_symlink()) << e.path();
    EXPECT_EQ(dir.Read("ziel/ZORVAK/Launch"), "#!/bin/sh\nexit 0\n");
    EXPECT_EQ(dir.Read("ziel/ZORVAK/DATEN/TXT/Omiczp__.ttf"), "no font");
    EXPECT_EQ(dir.Read("ziel/ZORVAK/DATEN/Installationsort.ini"), target + "/ZORVAK/\r\n");
}

// A file of the installation that cannot be written (here a folder stands in its place) fails the
// installation with a box that names it: no location file, no report of success.
TEST_F(InstallerE2eTest, AFileThatCannotBeWrittenFailsTheInstallationAndIsNamed) {
    const std::string installer = SmallInstaller(dir, false);
    for (const std::string name : {"ZORVAK/DATEN/TXT/Omiczp__.ttf", "ZORVAK/DATEN/Installationsort.ini"}) {
        const std::string target = Target();
        fs::create_directories(target + "/" + name + "/voll");
        GameRun run = Run(installer, ToFolderPage() + "text 203 " + target +
                                         "\nclick 102\nclick 102\nwait 20\ndump\nclose\n");
        EXPECT_EQ(Boxes(run), std::vector<std::string>{"msgbox\tFEHLER\t" + target + "/" + name +
                                                       "\\nkonnte nicht geschrieben werden,\\nZORVAK ist "
                                                       "nicht vollst\xC3\xA4ndig installiert!"})
            << name;
        EXPECT_EQ(Gadget(run, 11), "group\t Installation \t0") << name;
        EXPECT_EQ(Gadget(run, 102), "button\tStart\t0") << name;
        EXPECT_FALSE(fs::is_regular_file(target + "/ZORVAK/DATEN/Installationsort.ini")) << name;
        fs::remove_all(target);
    }
}

// A folder typed without a leading separator lies below the folder the installer was started in; the
// location file and the start of the launcher name it whole.
TEST_F(InstallerE2eTest, ARelativeFolderIsMadeWholeBeforeAnythingIsWritten) {
    const std::string installer = SmallInstaller(dir, false);
    Target();
    const fs::path before = fs::current_path();
    fs::current_path(dir.Path());
    GameRun run =
        Run(installer, ToFolderPage() + "text 203 ziel\nclick 102\nclick 102\nwait 20\nclick 102\n");
    fs::current_path(before);
    const std::string whole = fs::canonical(dir.Path()).string() + "/ziel/";
    EXPECT_EQ(Boxes(run), std::vector<std::string>{"start\t" + whole + "ZORVAK/Launch\t"});
    EXPECT_EQ(dir.Read("ziel/ZORVAK/DATEN/Installationsort.ini"), whole + "ZORVAK/\r\n");
}

}  // namespace
