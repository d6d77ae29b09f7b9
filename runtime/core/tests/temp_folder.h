// A fresh folder under the system's temporary folder, removed with everything in it at the end of a test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "runtime/core/paths.h"

namespace rt::testing {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorvak-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern + "/";
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder with a trailing '/'.
    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + std::string(name); }

    // Writes bytes to a file below the folder, creating the folders on the way.
    std::string Write(std::string_view name, std::string_view bytes) const {
        std::string full = *this / name;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        std::ofstream(full, std::ios::binary) << bytes;
        return full;
    }
    std::string MakeFolder(std::string_view name) const {
        std::string full = *this / name;
        std::filesystem::create_directories(full);
        return full;
    }
    std::string Read(std::string_view name) const {
        std::ifstream in(*this / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    std::string path_;
};

// A fresh temporary folder that is the program folder while it lives.
class TempProgramFolder : public TempFolder {
  public:
    TempProgramFolder() : saved_(ProgramFolder()) { SetProgramFolderForTests(Path()); }
    ~TempProgramFolder() { SetProgramFolderForTests(saved_); }

  private:
    std::string saved_;
};

// Each test of the fixture runs with a fresh temporary folder as the program folder.
class ProgramFolderTest : public ::testing::Test {
  protected:
    TempProgramFolder dir;
};

}  // namespace rt::testing
