// A copy of the installation image in a fresh temporary folder that is the program folder while it lives,
// so a benchmark's runs write into a folder of their own.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "runtime/core/paths.h"

namespace bench {

class ImageCopy {
  public:
    explicit ImageCopy(const std::string& image) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "zorvak-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern + "/";
        fs::copy(image, folder_ + "ZORVAK", fs::copy_options::recursive);
        saved_ = rt::ProgramFolder();
        rt::SetProgramFolderForTests(folder_ + "ZORVAK/DATEN/");
    }
    ~ImageCopy() {
        rt::SetProgramFolderForTests(saved_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ImageCopy(const ImageCopy&) = delete;
    ImageCopy& operator=(const ImageCopy&) = delete;

    std::string Program() const { return folder_ + "ZORVAK/DATEN/ZORVAK"; }

  private:
    std::string folder_;
    std::string saved_;
};

}  // namespace bench
