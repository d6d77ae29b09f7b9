// The generator gives the same bytes on every run, however its threads are scheduled.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/datagen_pictures/tests/picture_files.h"

namespace pictures_test {
namespace {

namespace fs = std::filesystem;

// Process id and tag keep concurrent test processes and the two runs of one test apart. Leftovers
// are cleared first, and the caller deletes the folder.
fs::path Generate(const std::string& only, int threads, const std::string& tag) {
    fs::path dir = fs::temp_directory_path() / ("datagen_pictures_" + std::to_string(::getpid()) + "_" + tag);
    fs::remove_all(dir);
    // The single quotes keep the shell from splitting paths that contain spaces.
    std::string command = std::string("'") + DATAGEN_PICTURES + "' --daten '" + (dir / "DATEN").string() +
                          "' --embedded '" + (dir / "embedded").string() + "' --threads " +
                          std::to_string(threads) + " --only '" + only + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return dir;
}

TEST(GeneratorDeterminism, OneThreadAndManyGiveTheSameBytes) {
    // A selection of path prefixes instead of the full set, since each is generated twice.
    for (const std::string only :
         {"BMP/E/", "BMP/B/Sand-Stein", "BMP/O/Schatten/Arzt", "BMP/Zeichensatz1024", "BMP/LOGO"}) {
        fs::path a = Generate(only, 1, "a"), b = Generate(only, 8, "b");
        // Counted because an empty folder would pass the loop without comparing anything, for
        // instance when a prefix matches no picture.
        int files = 0;
        for (const auto& entry : fs::recursive_directory_iterator(a)) {
            if (!entry.is_regular_file()) continue;
            ++files;
            // Same relative path under the other run's folder.
            fs::path twin = b / fs::relative(entry.path(), a);
            EXPECT_EQ(ReadBytes(entry.path().string()), ReadBytes(twin.string())) << twin;
        }
        EXPECT_GT(files, 0) << only;
        fs::remove_all(a);
        fs::remove_all(b);
    }
}

}  // namespace
}  // namespace pictures_test
