// The lines of a test's trace file.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace launcher::testing {

inline std::vector<std::string> TraceLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace launcher::testing
