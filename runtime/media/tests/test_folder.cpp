/*
 * Creates a uniquely named temporary directory, makes it the program folder, and deletes it with
 * its contents on destruction.
 */
#include "runtime/media/tests/test_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "runtime/core/paths.h"

namespace rt::testing {

TestFolder::TestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvak-media-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable buffer.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path_ = pattern + "/";
    SetProgramFolderForTests(path_);
}

TestFolder::~TestFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TestFolder::Write(const std::string& name, const std::string& bytes) const {
    const std::string file = path_ + name;
    // ofstream does not create missing directories.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace rt::testing
