#include "installer/archive/target_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "runtime/core/tests/temp_folder.h"

namespace installer {
namespace {

namespace fs = std::filesystem;
using rt::testing::TempFolder;

// The folder probe makes a new file of its own: a file or link of its name is removed (never followed),
// and nothing of it stays.
TEST(TargetFolder, TheProbeMakesANewFileAndNeverFollowsALink) {
    struct Case {
        const char* what;
        std::function<void(const TempFolder&)> plant;
        bool takes;
    } cases[] = {
        {"an empty folder", [](const TempFolder&) {}, true},
        {"a link to a file",
         [](const TempFolder& d) { fs::create_symlink(d / "fremd", d / "ziel/Ordner_Test"); }, true},
        {"a link to nowhere",
         [](const TempFolder& d) { fs::create_symlink(d / "neu", d / "ziel/Ordner_Test"); }, true},
        {"an old probe file", [](const TempFolder& d) { d.Write("ziel/Ordner_Test", "alt"); }, true},
        {"a folder of its name", [](const TempFolder& d) { d.MakeFolder("ziel/Ordner_Test"); }, false},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        dir.Write("fremd", "unber\xC3\xBChrt");
        dir.MakeFolder("ziel");
        c.plant(dir);
        EXPECT_EQ(TargetFolder(dir / "ziel").TakesNewFile("Ordner_Test"), c.takes) << c.what;
        EXPECT_EQ(dir.Read("fremd"), "unber\xC3\xBChrt") << c.what;
        EXPECT_FALSE(fs::exists(dir / "neu")) << c.what;
        EXPECT_EQ(fs::is_directory(dir / "ziel/Ordner_Test"), !c.takes) << c.what;
        if (c.takes) {
            EXPECT_TRUE(fs::is_empty(dir / "ziel")) << c.what;
        }
    }
    TempFolder dir;
    EXPECT_FALSE(TargetFolder(dir / "fehlt").TakesNewFile("Ordner_Test"));
    EXPECT_FALSE(TargetFolder(dir / "fehlt").WriteFile("a", "x"));
}

TEST(TargetFolder, PathsOnTheWayMustBeRealFolders) {
    TempFolder dir;
    dir.MakeFolder("ziel/echt");
    dir.MakeFolder("fremd");
    fs::create_symlink(dir / "fremd", dir / "ziel/link");
    const TargetFolder target(dir / "ziel");
    EXPECT_TRUE(target.WriteFile("echt/a", "abc"));
    EXPECT_EQ(dir.Read("ziel/echt/a"), "abc");
    EXPECT_FALSE(target.WriteFile("link/a", "abc"));
    EXPECT_FALSE(target.MakeFolder("link/b"));
    EXPECT_TRUE(fs::is_empty(dir / "fremd"));
    EXPECT_FALSE(target.WriteFile("echt/", "abc"));
}

}  // namespace
}  // namespace installer
