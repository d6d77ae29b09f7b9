// Every folder and file below a folder with its bytes, to compare an installed tree with its source.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace installer::testing {

// Relative path -> content ("/" for a folder).
inline std::map<std::string, std::string> TreeOf(const std::filesystem::path& top) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(top)) {
        const std::string rel = std::filesystem::relative(e.path(), top).string();
        if (e.is_directory()) {
            out[rel] = "/";
        } else {
            std::ifstream in(e.path(), std::ios::binary);
            out[rel] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return out;
}

}  // namespace installer::testing
