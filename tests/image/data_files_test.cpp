// Every data file of the installation is in the image with its exact name and case.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// An unset variable reads as empty, because building a std::string from a null pointer is
// undefined.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

TEST(InstallationImage, HoldsEveryShippedDataFile) {
    std::ifstream list(Env("ZORVAK_TEST_SOURCE") + "/tests/image/data_files.txt");
    ASSERT_TRUE(list) << "list of shipped files not found";
    // Must not end in a slash: "/x/ZORVAK" gives the parent "/x", but "/x/ZORVAK/" would give
    // "/x/ZORVAK" and double the folder in every path.
    const std::string image = Env("ZORVAK_TEST_IMAGE");
    ASSERT_FALSE(image.empty());
    std::vector<std::string> missing;
    int count = 0;
    for (std::string path; std::getline(list, path);) {
        if (path.empty()) continue;
        ++count;
        // The list names paths from the image's parent, "ZORVAK/DATEN/...".
        std::string onDisk = image.substr(0, image.rfind('/')) + "/" + path;
        struct stat st;
        // An empty file counts as missing too; stat follows links, so a link to a regular file
        // passes.
        if (::stat(onDisk.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) missing.push_back(path);
    }
    // Catches a shortened list, which would otherwise pass with nothing missing.
    EXPECT_EQ(count, 630);
    // The message is evaluated only on failure, so front() never meets an empty vector.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}

TEST(InstallationImage, HoldsTheEmptyFolders) {
    const std::string daten = Env("ZORVAK_TEST_IMAGE") + "/DATEN/";
    for (const char* folder : {"SAVE", "KARTEN"}) {
        struct stat st;
        EXPECT_TRUE(::stat((daten + folder).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) << folder;
    }
}

}  // namespace
