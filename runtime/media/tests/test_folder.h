// A fresh temporary folder that serves as the program folder while a test runs.
#pragma once

#include <string>

namespace rt::testing {

class TestFolder {
  public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    // The folder with a trailing '/'.
    const std::string& Path() const { return path_; }
    // Writes a file below the folder and returns its path on disk.
    std::string Write(const std::string& name, const std::string& bytes) const;

  private:
    std::string path_;
};

}  // namespace rt::testing
