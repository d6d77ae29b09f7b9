// Run by the process tests: the first run starts its own file again, the second reports what it was given.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "runtime/core/process.h"

int main(int argc, char**) {
    const char* dir = std::getenv("ZORVAK_PROBE_DIR");
    if (!dir) return 2;
    std::string first = std::string(dir) + "/first";
    if (::access(first.c_str(), F_OK) != 0) {
        std::ofstream(first) << "x";
        ::setenv("ZORVAK_INPUT", "input.txt", 1);  // scripted input must not reach the new instance
        return rt::RestartSelf() ? 0 : 1;
    }
    std::string report = std::string(dir) + "/second";
    {
        std::ofstream out(report + ".tmp");
        out << argc << "\n" << (std::getenv("ZORVAK_INPUT") ? "input" : "no input") << "\n";
    }
    return std::rename((report + ".tmp").c_str(), report.c_str()) == 0 ? 0 : 1;
}
